#pragma once

#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {

class RewardShelf;

/// A second way back, for a child who looks for the way on.
Ref<Object> addGoOnButton(const Ref<Object>& canvas);
/// The pill at the top, with a caption of ours.
Ref<Object> addScoreTitle(const Ref<Object>& canvas, const std::string& english, float width = 620);
void addPlank(const Ref<Object>& parent, Vec2 at, Vec2 size);
/// Fills the shelf's list with its book's prizes, hidden over their shadows, and provides their spoken lines.
void addPrizes(const Ref<Object>& parent, const Ref<RewardShelf>& shelf, const List<Vec2>& places, float size);

void buildStore(Scene& scene);
void buildPrizeMachine(Scene& scene);

}  // namespace moxa
