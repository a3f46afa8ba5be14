#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/runtime.h"

namespace moxa {

/// The host that a child plays in: a resizable window with sound, mouse, touch and keys.
class Window {
 public:
  /// Throws, with a message for the user, when there is no display.
  Window(const std::string& title, const std::filesystem::path& assets);
  ~Window();

  /// Runs frames in real time until the window is closed or `keepGoing` says no.
  void run(Runtime& runtime, const std::function<bool()>& keepGoing = {});
  int framesDrawn() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Where this user's saved data for the named app belongs.
std::filesystem::path userDataFolder(const std::string& app);

}  // namespace moxa
