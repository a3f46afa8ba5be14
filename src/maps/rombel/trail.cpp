/*
 * Builds the Rombel road once, as a line of points with rounded corners, and finds dry footing on
 * it. Places are compared by their distance along the road, so "before" and "after" follow its
 * windings and not the x axis.
 */
#include "maps/rombel/trail.h"

namespace moxa::trail {
namespace {

List<Vec2> rounded(const List<Vec2>& corners) {
  constexpr float kRadius = 2;
  constexpr int kSteps = 6;
  const auto towards = [](Vec2 corner, Vec2 next) {
    // The bend starts 2 from the corner, or halfway along a side shorter than 4, so bends at both
    // ends of a side cannot overlap. A side of 9.5 is cut at 2, a side of 3 at 1.5.
    return glm::mix(corner, next, std::min(0.5f, kRadius / glm::distance(corner, next)));
  };
  List<Vec2> points{corners.front()};
  for (int i = 1; i + 1 < corners.count(); ++i) {
    const Vec2 in = towards(corners[i], corners[i - 1]);
    const Vec2 out = towards(corners[i], corners[i + 1]);
    for (const int step : numbers(kSteps + 1)) {
      const float t = static_cast<float>(step) / kSteps;
      // A quadratic curve from `in` to `out` that is pulled towards the corner, in seven points
      // with both ends included.
      points.push_back(glm::mix(glm::mix(in, corners[i], t), glm::mix(corners[i], out, t), t));
    }
  }
  points.push_back(corners.back());
  return points;
}

}  // namespace

const WaypointPath& road() {
  // clang-format off
  static const WaypointPath path{rounded({
      {-1.5, 12.3}, {8, 12.3}, {8, 18.3}, {-2, 18.3}, {-2, 24.3}, kGorge.west,
      kGorge.east, {22, 25.8}, {30, 25.4}, {30, 19.2}, {18.3, 19.2}, {18, 11}, {9.5, 7.6}, {9.5, 3}, kRiver.west,
      kRiver.east, {34, 2.3}, {43, 3.4}, {43, 14.3}, {35, 14.3}, {35, 20.3}, {43, 20.3}, {43, 26}})};
  // clang-format on
  return path;
}

Vec2 footingNear(Vec2 saved, Vec2 barrier) {
  constexpr float kOnTheRoad = 0.1f;
  constexpr float kClearance = 2.6f;
  const float distance = along(saved);
  // Anything past the barrier, or less than 1 short of it, goes back to 2.6 before it.
  if (distance > along(barrier) - 1) return road().pointAt(along(barrier) - kClearance);
  for (const Crossing& water : {kGorge, kRiver}) {
    const float west = along(water.west);
    const float east = along(water.east);
    // With banks at 40 and 48 along the road, 43 goes west and 46 goes east; the exact middle goes
    // east.
    if (distance > west && distance < east) return distance - west < east - distance ? water.west : water.east;
  }
  return glm::distance(saved, road().pointAt(distance)) < kOnTheRoad ? saved : road().pointAt(distance);
}

}  // namespace moxa::trail
