#pragma once

#include "maps/pellow/diver.h"

// The Pellow map from left to right, in world units: the shallows, a trench, the meadow, a cliff, and the reef.

namespace moxa::sea {

inline constexpr float kPixel = 1 / 72.f;
inline const std::string kPathName = "CaminhoZX";

inline constexpr float kFloor = -8;
inline constexpr float kReef = -3.8f;
inline constexpr float kStart = 1;
inline constexpr float kTrenchLeft = 26;
inline constexpr float kTrenchRight = 33;
inline constexpr float kCliff = 57;
inline constexpr float kBomb = 83;
inline constexpr float kGate = 103;

constexpr Vec2 groundAt(float x) { return {x, x < kCliff ? kFloor : kReef}; }

/// Sorting orders, back to front.
enum Depth { water = -10, far, ground, plants, taps, props, diver, front, babies = 5, hints };

/// A square picture that stands on `foot`.
Ref<Object> addProp(const Ref<Object>& parent, const std::string& name, const std::string& pictureName, Vec2 foot,
                    float size, Depth depth = props);

/// The ground and all that lives there: a sunny lagoon, or the deep for the Blue Book.
void addScenery(Scene& scene, bool isDeep);

void addAnchors(Scene& scene, const Ref<scriptPlayer>& player);
void addBubbleAndJump(Scene& scene, const Ref<scriptPlayer>& player);
/// Returns the babies beside the crab, which are hidden until they are brought.
List<Ref<Object>> addCrabAndBomb(Scene& scene, const Ref<scriptPlayer>& player);
void addPadlock(Scene& scene, const Ref<Camera>& camera, bool isDeep);

/// A camera with the water behind everything that it sees.
Ref<Camera> addCamera(Scene& scene, const std::string& name, Vec2 at, float halfHeight, bool isDeep);

}  // namespace moxa::sea
