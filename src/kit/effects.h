#pragma once

#include "kit/look.h"

// What a child sees happen. None of these takes taps, waits or makes a sound; all work on a canvas.

namespace moxa {

/// A green tick in a burst of stars over the object, which then may be hidden or moved.
void showRight(const Ref<Object>& object);
/// A gentle shake of the head, and a small orange cross that fades.
void showWrong(const Ref<Object>& object);
/// Stars that fly out from a point of `parent` and fade.
void burstStars(const Ref<Object>& parent, Vec2 at, float reach, int count = 8);
/// Paper that rains over the screen for a few seconds.
void throwConfetti(const Ref<Object>& parent);

/// The tick that stays on something done, in the object's top right corner. Shown; it pops in each time it is.
Ref<Object> addRightMark(const Ref<Object>& object, float size = 64);

/// Grows from nothing to its full size.
void popIn(const Ref<Object>& object, float delay = 0);
/// Floats up and down for ever.
void bob(const Ref<Object>& object, float height, float seconds);

/// A hand that points at `at` and nudges. With `dragTo`, it shows a drag from there instead.
Ref<Object> addPointingHand(const Ref<Object>& parent, Vec2 at, std::optional<Vec2> dragTo = {}, float size = 110);

/// The end of a lesson. Hidden; when shown, a treasure chest rattles and bursts open.
Ref<Object> addTreasure(const Ref<Object>& parent, const std::string& name);
/// The end of a lesson that was lost. Hidden; when shown, the chest stays shut and a kind voice asks for another go.
Ref<Object> addTryAgain(const Ref<Object>& parent, const std::string& name);

}  // namespace moxa
