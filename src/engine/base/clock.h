#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace moxa {

inline constexpr float kPhysicsStep = 1.f / 50;

struct Clock {
  double now = 0;   ///< Game seconds since the app started.
  float delta = 0;  ///< The length of this frame; in a physics step, of the step.
  int64_t frame = 0;
  std::function<std::time_t()> wallTime;

  /// The device's local date or time, in a strftime format.
  std::string local(const char* format) const {
    const std::time_t time = wallTime();
    std::tm parts{};
    localtime_r(&time, &parts);
    std::string text(64, '\0');
    text.resize(std::strftime(text.data(), text.size(), format, &parts));
    return text;
  }
};

const Clock& gameClock();

}  // namespace moxa
