#pragma once

#include "activities/framework/game.h"
#include "activities/framework/lesson_scene.h"

namespace moxa {

/// "GameScore", "GameScore2" or "GameScore3".
std::string scoreSceneOf(int book);

/// Ends the open Rombel challenge as finished, with its score out of full marks, and shows its book's reward shelf in
/// its place.
void handOverToShelf(const Ref<gravaDidaticos>& recorder, int score = kFullMarks);

/// A game of the Rombel books, which is played with one finger and ends once.
class RombelGame : public LessonGame {
 public:
  Event<> won;

 protected:
  /// Leaves after a wait. Only the first call counts, so an end rule may hold for many frames.
  void endAfter(float delay);
  bool hasEnded() const { return jaAcabou; }

  /// Of full marks: what the child got right by the end. Only a game that its misses can end lowers it.
  int score = kFullMarks;
  std::string_view endLine;  ///< Written to the debug log as the lesson leaves, if any.

 private:
  virtual void leave() = 0;
  // A second finger could drop a piece in the middle of the feedback for the first.
  void onWake() override { input().multitouch = false; }

  bool jaAcabou = false;
};

/// The frame of a Rombel challenge: a start window, play, and an end that leads to the reward shelf.
class ChallengeGame : public RombelGame {
 public:
  Ref<Object> janStart;
  Ref<Object> objetosJogo;
  Ref<gravaDidaticos> gravaD;

  /// Bound to the start button.
  void comeca();

 protected:
  /// The first step of the lesson, once the start window has gone.
  virtual void begin() {}
  /// The clip step that several lessons share. It leaves the blocker up; the right clip sounds twice at once.
  /// The blocker rises before the step's short wait, or a double tap would be judged twice.
  Sequence LiberaAcao(Clip sound);

 private:
  void leave() override { handOverToShelf(gravaD, score); }
};

/// Puts a challenge's rules on the controller and ties them to the frame, with a start window that says `instruction`.
template <std::derived_from<ChallengeGame> Rules>
Ref<Rules> addChallenge(const LessonScene& frame, const std::string& instruction) {
  Ref<Rules> game = frame.controller()->add<Rules>();
  const auto start = frame.addStartWindow(instruction);
  game->janStart = start.window;
  game->objetosJogo = frame.playArea();
  game->blocker = frame.blocker();
  game->gravaD = frame.recorder();
  frame.playArea()->hide();
  game->won += [windows = frame.windows()] { throwConfetti(windows); };
  onClick(start.button, [game] { game->comeca(); });
  return game;
}

}  // namespace moxa
