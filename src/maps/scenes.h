/*
 * Declares what builds the Rombel and Pellow scenes and adds the Kettlor stages.
 */
#pragma once

#include "engine/engine.h"

namespace moxa {

void buildRombelMap(Scene& scene);
void buildPellowMap(Scene& scene);
void buildPellowFinale(Scene& scene);
void addKettlorStages(Catalogue& catalogue);

}  // namespace moxa
