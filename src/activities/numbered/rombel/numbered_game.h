#pragma once

#include "activities/framework/hand_over.h"
#include "activities/framework/scene_parts.h"
#include "activities/games.h"

namespace moxa {

/// A short game that starts with its scene, cannot be lost, and ends on the Rombel map with full marks.
class NumberedGame : public RombelGame {
 public:
  int progress() const { return rodadas; }

 protected:
  /// Shows the answer as right or wrong, and returns the clip for it.
  const Clip& mark(const Ref<Object>& answer, bool isRight) const;
  /// Plays a clip behind the blocker, which stays up for a fixed time whatever the clip's length.
  Sequence holdFor(Clip sound, float time);
  /// Marks an answer and holds the lesson for its feedback. After a right one `next` begins the next round, or the
  /// game ends `endDelay` seconds after the last of `rounds`.
  Sequence judgeRound(Ref<Object> answer, bool isRight, int rounds, float endDelay, std::function<void()> next);

  static constexpr float kFeedbackSeconds = 2;
  /// The debug line of the shadow games and of the two-picture dictation as they end.
  static constexpr std::string_view kAcabou = "ACABOUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU";

  int rodadas = 0;  ///< Rounds won, or pieces placed.

 private:
  void leave() override;
};

/// Puts a game's rules on the controller, under a heading with a star for each of its `steps`.
template <std::derived_from<NumberedGame> Rules>
Ref<Rules> addNumberedGame(const LessonScene& frame, const Lesson& lesson, int steps) {
  Ref<Rules> game = frame.controller()->add<Rules>();
  game->blocker = frame.blocker();
  game->won += [windows = frame.windows()] { throwConfetti(windows); };
  addHeading(frame, lesson, steps, [game] { return game->progress(); });
  return game;
}

/// The object says this line each time it is shown.
void speakWhenShown(const Ref<Object>& object, const Clip& line);
/// The piece says this line when it is touched.
void speakWhenTouched(const Ref<Object>& piece, const Clip& line, const Ref<Object>& speaker);
/// For a game whose panels speak for themselves: has the panel on show say its line again.
void addRepeatForPanels(const LessonScene& frame, const List<Ref<Object>>& panels);

void addPieceDrops(Games& games);
void addShadowGames(Games& games);
void addTapDictations(Games& games);
void addDragDictations(Games& games);

}  // namespace moxa
