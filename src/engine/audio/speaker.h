#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace moxa {

/// The sound device. Without one it logs that and plays to nobody.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  /// Makes what is heard match the mixer's list. Called once a frame.
  void follow(const Mixer& mixer, float delta);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace moxa
