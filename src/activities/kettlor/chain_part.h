#pragma once

#include "activities/framework/game.h"
#include "activities/kettlor/score.h"

namespace moxa {

inline constexpr int kMissesThatLose = 3;

/// The parts won and lost in the running chain.
namespace partCounters {
void zero();
void add(bool won);
}  // namespace partCounters

/// One small game of a Kettlor challenge, on an object that is shown while it is played. It ends won or lost, counts
/// that once, and shows the next part or, as the last one, the score.
class ChainPart : public LessonGame {
 public:
  Ref<Object> proximoGame;
  PercentageScore score;
  Event<bool> judged;  ///< Whether the answer was right.

  int rightAnswers() const { return acertos; }
  /// From the deciding answer on. Further answers are ignored.
  bool hasEnded() const { return hasWon() || erros >= kMissesThatLose; }

 protected:
  explicit ChainPart(int answersThatWin) : answersThatWin_(answersThatWin) {}

  bool hasWon() const { return acertos >= answersThatWin_; }
  /// Counts an answer and shows on the object how it went.
  void tally(bool right, const Ref<Object>& shownOn);
  const Clip& clipFor(bool right) const { return right ? acAcerto : acErro; }
  void giveFeedback(bool right) { run(hearBlocked(clipFor(right))); }

  void countPart() const { partCounters::add(hasWon()); }
  void handOff();
  /// Counts the part, and hands off after a pause that is longer for a win.
  void endAfterPause();
  void showScore() const;

  static constexpr float kPauseWhenWon = 2;
  static constexpr float kPauseWhenLost = 0.5f;

 private:
  int answersThatWin_;
  int acertos = 0;
  int erros = 0;
};

}  // namespace moxa
