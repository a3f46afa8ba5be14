#pragma once

#include "app/app.h"
#include "playtest/scratch_folder.h"
#include "school_server/server.h"

namespace moxa {

/// The game did not do what a child would need it to.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kDemoPupil = 1234;

/// The real app without a display, on a simulated clock, against a school server of its own.
/// It is reached through pointer and key events only.
class Session {
 public:
  struct Options {
    uint64_t seed = 1;
    bool handheld = false;
    std::filesystem::path data;  ///< Empty for fresh data that is thrown away.
    /// Such as those that the game was built with. The session's own school stands in for the platform.
    Settings settings;
  };

  static constexpr float kFrame = 1.f / 60;

  /// The app runs, with no scene loaded yet.
  explicit Session(Options options);
  Session() : Session(Options{}) {}
  ~Session();

  /// Quits the app and starts it again with no scene loaded. The saved keys stay.
  void restart();
  /// The same, at its opening scene.
  void boot();
  /// Goes on with another device, whose store is empty, and the same school.
  void switchDevice();
  school::Server& school();
  /// Applied at the next start.
  Settings& nextSettings() { return settings_; }

  /// The clock stands still while a request is in flight or a film is being decoded, unless this is cleared.
  bool waitsForNetwork = true;
  /// Given to the HTTPS layer at each start, for a test in which requests have to give up on a silent server.
  std::optional<std::chrono::seconds> stallLimit;
  void step();
  Event<> afterFrame;
  void wait(float seconds);
  /// Fails after `limit` game seconds, or as soon as an error is logged.
  void waitUntil(const std::string& what, const std::function<bool()>& condition, float limit = 60);
  /// Until it is the top of the stack and has started.
  void waitForScene(const std::string& name, float limit = 60);

  void press(Vec2 at, int finger = 0);
  void moveTo(Vec2 at, int finger = 0);
  void release(Vec2 at, int finger = 0);
  void tap(Vec2 at);
  void tap(const Ref<Object>& object) { tap(pointOn(object)); }
  void tap(const std::string& name) { tap(object(name)); }
  void tap(const char* name) { tap(object(name)); }
  void drag(Vec2 from, Vec2 to);
  /// Takes the piece by its middle, if it can, and lets go over the middle of the target.
  void drag(const Ref<Object>& piece, const Ref<Object>& target) { drag(pointOn(piece), tapArea(*target).center()); }
  void type(const std::string& text);
  void key(Key key);

  /// Fails when no active object has that name.
  static Ref<Object> object(const std::string& name);
  /// What the object, or the first text inside it, says.
  static std::string textOf(const std::string& name);
  /// Where a tap reaches the object; its middle if it is covered.
  static Vec2 pointOn(const Ref<Object>& object);
  /// It is on the screen, uncovered, and acts on taps or drags.
  static bool isReachable(const Ref<Object>& object);
  static List<Ref<Object>> targets();

  /// Every clip that has begun to play.
  List<Clip> heard;
  /// The errors logged since the last call.
  List<std::string> takeErrors() { return std::exchange(errors_, {}); }
  void failOnErrors();
  void shot(const std::filesystem::path& file, int width = 1280, int height = 720) const;

 private:
  Options options_;
  ScratchFolder scratch_;
  std::unique_ptr<school::Server> school_;
  Settings settings_;
  std::unique_ptr<Runtime> app_;
  List<std::string> errors_;
  int device_ = 1;
  int starts_ = 0;
};

/// Loaded once for the whole process.
const Assets& bakedAssets();

}  // namespace moxa
