/*
 * Turns a list of points into a textured strip. Enabling the component builds path_, with an extra
 * point at the inner end of each cap, and draw makes one quad for each stretch between neighbours.
 */
#include "activities/framework/line_graphics.h"

namespace moxa {
namespace {

Vec2 unit(Vec2 v) {
  // Coinciding points have no direction; the zero vector keeps normalize from dividing by zero.
  constexpr float kShortest = 0.00001f;
  return glm::length(v) > kShortest ? glm::normalize(v) : Vec2{};
}

}  // namespace

Vec2 UILineGraphic::RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
  return Transform::of(pivot, degrees, {1, 1})(point - pivot);
}

void UILineGraphic::onEnable() {
  path_.clear();
  const int last = Points.count() - 1;
  if (last < 1) return;
  path_ = Points;
  // The rear cap goes in first, since the front one shifts the indices. Points at 0 and 100 with a
  // cap of 24 give 0, 24, 76, 100.
  path_.insert(path_.begin() + last, Points[last] - capLength_ * unit(Points[last] - Points[last - 1]));
  path_.insert(path_.begin() + 1, Points[0] + capLength_ * unit(Points[1] - Points[0]));
}

void UILineGraphic::draw(const Rect& rect, const Emit& emit) const {
  const Vec2 margin = UseMargins ? Margin : Vec2{};
  const Transform toRect = Transform::of(rect.min + margin / 2.f, 0, (relativeSize ? rect.size() : Vec2{1}) - margin);
  MeshShape mesh{.picture = texture};
  for (int k = 1; k < path_.count(); ++k) {
    const Vec2 a = toRect(path_[k - 1]);
    const Vec2 b = toRect(path_[k]);
    const float angle = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
    const auto corner = [&](Vec2 end, Vec2 uv) {
      return Vertex{RotatePointAroundPivot(end + Vec2{0, (uv.y - 0.5f) * LineThickness}, end, angle), color, uv};
    };
    // The first quad spans u from 0 to 0.5 and the last from 0.5 to 1. Those between stay at 0.5,
    // so a longer line does not stretch its caps.
    const float from = k == 1 ? 0 : 0.5f;
    const float to = k == path_.count() - 1 ? 1 : 0.5f;
    const std::array quad{corner(a, {from, 0}), corner(a, {from, 1}), corner(b, {to, 1}), corner(b, {to, 0})};
    mesh.triangles.insert(mesh.triangles.end(), {quad[0], quad[1], quad[2], quad[2], quad[3], quad[0]});
  }
  emitMesh(std::move(mesh), emit);
}

void UILineRenderer_Personal::onEnable() {
  if (Points.count() < 2) Points = {{0, 0}, {1, 1}};
  UILineGraphic::onEnable();
}

}  // namespace moxa
