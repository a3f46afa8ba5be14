#pragma once

#include "engine/engine.h"

namespace moxa {

void buildRombelMap(Scene& scene);
void addKettlorStages(Catalogue& catalogue);

}  // namespace moxa
