#pragma once

#include <cstdint>
#include <random>

#include "engine/base/list.h"

namespace moxa {

/// The same seed gives the same draws with every standard library, which <random>'s distributions do not promise.
class Random {
 public:
  explicit Random(uint64_t seed) : bits_(seed) {}

  /// From `min` to `max` - 1; `min` when there is no such number.
  int draw(int min, int max) { return max <= min ? min : min + static_cast<int>(bits_() % (max - min)); }
  float between(float min, float max) {
    constexpr int kSteps = 1 << 24;
    return min + (max - min) * static_cast<float>(draw(0, kSteps + 1)) / kSteps;
  }
  template <class T>
  T pick(const List<T>& items) {
    return items[draw(0, items.count())];
  }
  /// Swaps each item with one at or after it: every order is equally likely.
  template <class T>
  void shuffle(List<T>& items) {
    for (int i = 0; i < items.count(); ++i) std::swap(items[i], items[draw(i, items.count())]);
  }

 private:
  std::mt19937_64 bits_;
};

Random& rng();

}  // namespace moxa
