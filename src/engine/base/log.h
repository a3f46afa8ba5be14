#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace moxa {

/// Where log lines go: to standard error, unless a tool listens.
struct Log {
  bool showsDebug = false;
  std::function<void(const std::string&)> onDebug;
  std::function<void(const std::string&)> onError;

  static Log& instance();
  void debug(const std::string& line) const;
  void error(const std::string& line) const;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (Log::instance().showsDebug) Log::instance().debug(fmt::format(format, std::forward<Args>(args)...));
}

/// For a fault of the program, its content or the device. Any error fails a test or a playtest.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  Log::instance().error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace moxa
