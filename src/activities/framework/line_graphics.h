#pragma once

#include "engine/engine.h"

namespace moxa {

/// A line of constant thickness through points counted from the lower left corner of its object's rectangle.
/// The halves of its texture cap the two ends, and the texture's middle column fills the rest.
class UILineGraphic : public Graphic {
 public:
  Picture texture;  ///< None draws plain color.
  float LineThickness = 2;
  bool UseMargins = false;
  Vec2 Margin{};
  List<Vec2> Points;          ///< New points show once the component is enabled again.
  bool relativeSize = false;  ///< The points are shares of the rectangle.

  static Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees);
  void draw(const Rect& rect, const Emit& emit) const override;

 protected:
  explicit UILineGraphic(float capLength) : capLength_(capLength) {}
  void onEnable() override;

 private:
  float capLength_;
  List<Vec2> path_;  ///< The points, and where the two caps end.
};

/// With short caps. Too few points are replaced by a small diagonal.
class UILineRenderer_Personal final : public UILineGraphic {
 public:
  UILineRenderer_Personal() : UILineGraphic(1) {}

 private:
  void onEnable() override;
};

/// With long caps. Too few points draw nothing.
class UILineRenderer_52_5 final : public UILineGraphic {
 public:
  UILineRenderer_52_5() : UILineGraphic(24) {}
};

}  // namespace moxa
