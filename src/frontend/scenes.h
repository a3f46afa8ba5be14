/*
 * Declares the functions that fill the frontend's scenes; two of them build under a given object
 * instead of a whole scene.
 */
#pragma once

#include "engine/engine.h"

namespace moxa {

void buildOpening(Scene& scene);
void buildLogin(Scene& scene);
void buildOlderLogin(Scene& scene);
void buildOlderHome(Scene& scene);
void buildRankings(const Ref<Object>& root);
void buildShelf(Scene& scene);
void buildBookAudio(Scene& scene);
void buildModuleMenu(Scene& scene);
void buildSync(Scene& scene);
void buildLoadingScreen(const Ref<Object>& screen);

}  // namespace moxa
