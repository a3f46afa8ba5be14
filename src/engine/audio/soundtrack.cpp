/*
 * Keeps a window of decoded samples that slides along with the pictures. append adds at the end,
 * follow drops what lies too far behind, and mixInto reads from a place of its own, each under the
 * same lock.
 */
#include "engine/audio/soundtrack.h"

#include <algorithm>
#include <cmath>

namespace moxa {
namespace {

constexpr double kLargestDrift = 0.12;

// Rounding comes before the channels are counted, so a position always falls on the first channel:
// 0.12 s is 5292 pairs, or 10584 samples.
int64_t toSamples(double seconds) { return std::llround(seconds * Soundtrack::kRate) * Soundtrack::kChannels; }

}  // namespace

void Soundtrack::append(double time, std::span<const int16_t> samples) {
  const std::lock_guard lock{mutex_};
  if (samples_.empty()) first_ = toSamples(time);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void Soundtrack::clear() {
  const std::lock_guard lock{mutex_};
  samples_.clear();
}

void Soundtrack::follow(double time, float volume) {
  const std::lock_guard lock{mutex_};
  pictures_ = toSamples(time);
  volume_ = volume;
  // mixInto does not advance at volume 0, so the reading place is carried along here.
  if (volume == 0) next_ = pictures_;
  const int64_t past = std::clamp<int64_t>(pictures_ - toSamples(kLargestDrift) - first_, 0, std::ssize(samples_));
  samples_.erase(samples_.begin(), samples_.begin() + past);
  first_ += past;
}

void Soundtrack::mixInto(std::span<int16_t> out) {
  const std::lock_guard lock{mutex_};
  if (volume_ == 0) return;
  if (std::abs(next_ - pictures_) > toSamples(kLargestDrift)) next_ = pictures_;
  for (int16_t& sample : out) {
    const int64_t at = next_++ - first_;
    // Where no sample is at hand the output stays as it was, but the reading place still moves on.
    if (at < 0 || at >= std::ssize(samples_)) continue;
    sample = static_cast<int16_t>(std::clamp<float>(sample + samples_[at] * volume_, INT16_MIN, INT16_MAX));
  }
}

}  // namespace moxa
