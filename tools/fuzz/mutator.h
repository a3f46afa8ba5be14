#pragma once

#include <string>

#include "engine/base/random.h"

namespace moxa {

/// Spoils a good text a little, in the ways that trip readers up.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random(seed) {}

  std::string spoil(std::string text);

  Random random;

 private:
  void changeOnce(std::string& text);
};

}  // namespace moxa
