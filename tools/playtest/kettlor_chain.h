#pragma once

#include "playtest/child.h"

namespace moxa {

/// Plays the part of a Kettlor challenge that is showing to its end. `isWrong` is asked before each answer that can be
/// wrong.
void playChainPart(Child& child, const std::function<bool()>& isWrong);

}  // namespace moxa
