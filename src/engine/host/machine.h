#pragma once

#include <string>

namespace moxa {

/// What the system tells of the machine, for the debug log. "unknown" where it will not tell.
struct Machine {
  std::string graphicsName;     ///< What draws the window; "none" without one.
  int graphicsId = 0;           ///< The graphics card's device number; 0 without a card.
  std::string graphicsVendor;   ///< The card's vendor number; "none" without a card.
  std::string graphicsVersion;  ///< Of the library that draws.
  std::string system;
  std::string processor;
  int memoryMegabytes = 0;
  std::string model;
  /// The same on every run on this machine, and derived for this game alone, so that it cannot be matched with what
  /// other programs report of the machine.
  std::string identifier;
};

Machine describeMachine();

}  // namespace moxa
