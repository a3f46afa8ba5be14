#pragma once

#include "engine/engine.h"

/// The road through the Rombel map, and where things are along it. content/pictures/maps/rombel draws the same road.
///
/// It climbs three terraces, swings over the gorge, winds down to the river, and goes up the far side to the castle.
namespace moxa::trail {

inline const std::string kPathName = "Caminho";
inline constexpr Rect kWorld{{-11, -3}, {52, 32}};

inline constexpr Vec2 kStart{0.6f, 12.3f};
inline constexpr Vec2 kPlant{8, 14.2f};
inline constexpr Vec2 kBoulders{22.5f, 19.2f};
inline constexpr Vec2 kOx{13.4f, 3.25f};
inline constexpr Vec2 kBridge{43, 10.45f};
inline constexpr Vec2 kGate{43, 22.6f};
inline constexpr Vec2 kEnd{43, 25.8f};

/// Water that is not crossed on foot: the walker is put down on one bank or the other.
struct Crossing {
  Vec2 west;
  Vec2 east;
};
inline constexpr Crossing kGorge{{9.6f, 24.3f}, {17.6f, 25.1f}};
inline constexpr Crossing kRiver{{18, 3.6f}, {28, 2.9f}};

const WaypointPath& road();
/// How far along the road a point lies.
inline float along(Vec2 point) { return road().distanceNearest(point); }
/// A place on dry road near `saved`, and short of `barrier`. A lesson can be opened in the middle of a jump or a fall.
Vec2 footingNear(Vec2 saved, Vec2 barrier);

}  // namespace moxa::trail
