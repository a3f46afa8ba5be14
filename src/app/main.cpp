/*
 * Loads the assets, opens the window, and runs the app from its first scene until the window's
 * loop ends. A standard exception from any of these steps ends the program with its message on
 * stderr and exit code 1.
 */
#include <cstdio>

#include "app/app.h"
#include "engine/host/window.h"

int main() try {
  using namespace moxa;
  const Assets assets = Assets::load();
  Window window{"Virel Moxa Adventure", assets.resources->folder()};
  const auto app = startApp({.assets = assets,
                             .settings = builtSettings(),
                             .dataFolder = userDataFolder("VirelMoxaAdventure"),
                             .seed = std::random_device{}(),
                             .wallTime = [] { return std::time(nullptr); }});
  scenes().loadAlone(0);
  window.run(*app);
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
