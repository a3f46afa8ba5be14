#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace moxa {

/// A film's sound on its way from the decoder to the speaker, each on a thread of its own.
/// The pictures set the pace: the sound runs freely, and jumps when it has drifted from them.
class Soundtrack {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  /// `time` places the first samples after a `clear`; later ones follow on.
  void append(double time, std::span<const int16_t> samples);
  void clear();
  /// Where the pictures are. At volume 0 nothing is heard.
  void follow(double time, float volume);
  void mixInto(std::span<int16_t> out);

 private:
  std::mutex mutex_;
  std::deque<int16_t> samples_;
  // Counted in samples from the start of the film.
  int64_t first_ = 0;
  int64_t next_ = 0;
  int64_t pictures_ = 0;
  float volume_ = 0;
};

}  // namespace moxa
