#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/run_state.h"

namespace moxa {

/// What differs between builds. Filled from the CMake options; see the README.
struct Settings {
  std::string platformHost;  ///< "https://host:port", as the next one.
  std::string syncHost;
  std::string reachabilityUrl;
  std::string shelfReachabilityUrl;
  std::filesystem::path extraCertificate;
  std::string staffDomain;
  bool handheld = false;
  bool debugLog = false;
};

inline const Settings& settings() { return shared<Settings>(); }

}  // namespace moxa
