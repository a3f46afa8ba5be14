#pragma once

#include "engine/scene/behaviour.h"

namespace moxa {

/// A line of world points to walk along, found by the name of its object.
class WaypointPath final : public Component {
 public:
  explicit WaypointPath(List<Vec2> points);

  const List<Vec2>& points() const { return points_; }
  float length() const { return distances_.back(); }
  /// How far along the path its nearest point to `world` lies.
  float distanceNearest(Vec2 world) const;
  Vec2 pointAt(float distance) const;

 private:
  List<Vec2> points_;
  List<float> distances_;
};

/// Walks `walker` along the named path to the path's nearest point to `target`, in world units a second.
void followPathTo(const Ref<Object>& walker, const std::string& pathName, Vec2 target, float speed);
/// The walker stays where it is, and the walk does not count as finished.
void StopFollowing(const Ref<Object>& walker);
/// Whether the last walk that was ordered has reached its target.
bool VejaSeParou();
/// The point being walked to.
Vec2 PegaProxPos();

}  // namespace moxa
