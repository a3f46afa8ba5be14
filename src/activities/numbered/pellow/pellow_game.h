#pragma once

#include "activities/framework/game.h"

namespace moxa {

/// What all twenty Pellow games share: so many right answers end the game, and misses cost nothing.
class PellowGame : public LessonGame {
 public:
  int goal = 0;
  std::string_view endLine = "ACABOU";  ///< Written to the debug log as the game ends, if any.
  std::string_view reportedLine;        ///< Written once the game has reported its end, if any.
  Event<> won;                          ///< At the last right answer, before its feedback.

  int rightAnswers() const { return rightAnswers_; }
  /// False also for a second finger that was down before the blocker came up.
  bool takesAnswers() const { return !isWon() && !blocker->isShown(); }

 protected:
  static constexpr float kPauseAfterClip = 0.5f;

  bool isWon() const { return rightAnswers_ >= goal; }
  void countRight(const Ref<Object>& answer);
  /// Says a prompt with the taps held and the listen button greyed.
  Sequence ask(Clip prompt, Ref<Button> listenButton, float extra = 0);
  void finaliza();

 private:
  int rightAnswers_ = 0;
};

}  // namespace moxa
