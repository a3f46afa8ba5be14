#pragma once

#include "playtest/session.h"

namespace moxa {

/// Opens a scene and taps, drags and types at random. Then the way back must still work.
void runMonkey(Session& session, const std::string& scene, float seconds, uint64_t seed);

}  // namespace moxa
