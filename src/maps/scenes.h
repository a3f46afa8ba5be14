#pragma once

#include "engine/engine.h"

namespace moxa {

void buildRombelMap(Scene& scene);

}  // namespace moxa
