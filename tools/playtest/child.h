#pragma once

#include "playtest/session.h"

namespace moxa {

/// The bot. It plays as a child does: it listens, looks, and uses its finger. It may read the scene, never change it.
class Child {
 public:
  /// With a folder for shots, it saves each lesson's screen while the first question waits.
  explicit Child(Session& session, int mistakes = 0, std::filesystem::path shots = {})
      : app(session), mistakesLeft_(mistakes), shots_(std::move(shots)) {}

  Session& app;

  /// Plays whatever is open, scene after scene, until the map is back.
  void solve();
  /// Makes the top scene the one being played, for a test that plays only some of it.
  void lookAtTopScene();

  /// The lesson being played.
  const Lesson& lesson() const;
  /// False once the scene being played has gone.
  bool isPlaying() const { return static_cast<bool>(root_); }

  /// Waits for a button and taps it.
  void tapWhenReady(const std::string& name);
  /// Waits until the voice is quiet and something other than the back button takes input. False if the scene went
  /// instead. The first time in a lesson, it also checks that a child's finger can use the screen.
  bool awaitTurn();
  /// The same, until one of these takes input.
  bool awaitTurn(const std::function<List<Ref<Object>>()>& choices);
  /// The same, for what has a name that begins so.
  bool awaitTurn(const std::string& prefix) {
    return awaitTurn([&] { return reachable(prefix); });
  }
  /// After an answer, until its sounds are over.
  void awaitQuiet();
  /// That check alone, for a lesson whose screen changes on the way.
  void checkTargets() const;
  void awaitEnd();
  /// Whether to answer wrongly now. It says yes as many times as mistakes were asked for.
  bool makesMistake();
  /// The right choice or, for a mistake, another.
  Ref<Object> choose(const Ref<Object>& right, const List<Ref<Object>>& choices);

  /// The last words spoken.
  std::string heard() const;
  /// The word of the course whose picture the object, or the first thing inside it, shows; null for none.
  static const Word* wordOn(const Ref<Object>& object);
  static bool mentions(const std::string& sentence, const Ref<Object>& object);
  /// The choice whose word is in the sentence. Fails unless exactly one word fits best.
  static Ref<Object> named(const std::string& sentence, const List<Ref<Object>>& choices);
  Ref<Object> byEar(const List<Ref<Object>>& choices) const { return named(heard(), choices); }
  static Ref<Object> otherThan(const Ref<Object>& right, const List<Ref<Object>>& choices);
  /// What can be tapped or dragged now and has a name that begins so.
  static List<Ref<Object>> reachable(const std::string& prefix);

  /// The least size of what is tapped or dragged. Lower it to 56 for keys, letter cells and parts of a drawing.
  float smallestTarget = 0;
  /// Set it where irregular pieces lie so close that their rectangles overlap.
  bool targetsMayOverlap = false;

 private:
  void inspectScreen();

  int mistakesLeft_;
  std::filesystem::path shots_;
  std::string scene_;
  Ref<Object> root_;
  bool inspected_ = false;
};

/// How to play some games, or some scenes that are no lessons, to their end. Define one at namespace scope.
struct Player {
  Player(const List<std::string>& gamesOrScenes, const std::function<void(Child&)>& play);
};

/// Launches a lesson, has the bot play it back to the map, and checks that it then counts as done.
void playLesson(Session& session, const std::string& scene, int mistakes = 0, const std::filesystem::path& shots = {});

}  // namespace moxa
