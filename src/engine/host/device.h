#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/event.h"

namespace moxa {

/// The machine that the game runs on. The game sets its wishes here and the host acts on them.
struct Device {
  bool isAndroid = false;  ///< Handheld mode.
  std::filesystem::path dataFolder;
  std::string renderer = "none";  ///< What draws the window, for the debug log.

  bool fullScreen = false;  ///< Honoured in handheld mode only.
  bool neverSleeps = false;
  Event<const std::string&> openInBrowser;
};

Device& device();

}  // namespace moxa
