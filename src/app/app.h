#pragma once

#include "content/course.h"
#include "core/settings.h"
#include "engine/host/runtime.h"

namespace moxa {

/// What was baked. It never changes, so several runs may share it.
struct Assets {
  std::shared_ptr<const Resources> resources;
  std::shared_ptr<const Course> course;

  /// From the folder "assets" beside the program. Throws, with a message for the user, when it is not there.
  static Assets load();
};

/// The settings that the game was built with.
Settings builtSettings();

/// Every scene and template of the game. The opening scene comes first.
Catalogue makeCatalogue(const Course& course);

struct AppOptions {
  Assets assets;
  Settings settings;
  std::filesystem::path dataFolder;
  uint64_t seed = 0;
  std::function<std::time_t()> wallTime;
};

/// One run of the game, with no scene loaded yet.
std::unique_ptr<Runtime> startApp(const AppOptions& options);

}  // namespace moxa
