#pragma once

#include "engine/engine.h"

namespace moxa {

void buildOpening(Scene& scene);
void buildLogin(Scene& scene);
void buildShelf(Scene& scene);
void buildModuleMenu(Scene& scene);
void buildSync(Scene& scene);
void buildLoadingScreen(const Ref<Object>& screen);

}  // namespace moxa
