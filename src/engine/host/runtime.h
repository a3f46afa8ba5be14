#pragma once

#include "engine/engine.h"

namespace moxa {

struct RuntimeOptions {
  std::shared_ptr<const Resources> resources;
  Catalogue catalogue;
  std::filesystem::path dataFolder;
  std::filesystem::path extraCertificate;
  bool handheld = false;
  uint64_t seed = 0;
  /// Without one the date is simulated: it starts on a fixed morning and follows the game clock.
  std::function<std::time_t()> wallTime;
};

/// One run of the app, with no window and no speaker of its own: a host feeds it time and input.
/// There is one at a time, and the free functions (`scenes()`, `prefs()`, ...) lead to it.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  /// Unloads the scenes in good order and saves.
  ~Runtime();

  void runFrame(float delta);

  struct Systems;

 private:
  void runPhysics(float delta);
  void save();

  std::unique_ptr<Systems> systems_;
  float unsimulated_ = 0;
  double nextSave_ = 0;
};

/// The folder of the running program.
std::filesystem::path programFolder();

}  // namespace moxa
