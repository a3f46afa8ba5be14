#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace moxa {

/// Puts its object and everything below it on the screen instead of in the world. Disabled, it hides them all.
class Canvas final : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
  int sortingOrder;  ///< Higher is on top. Among equals, the canvas of the later scene is.
};

/// Shows the world around its object. The one enabled last is in use.
class Camera final : public Component {
 public:
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  Color background = kWhite;

  /// Empty when no camera is live.
  static Ref<Camera> main();
  Transform worldToScreen() const;
  Vec2 screenToWorld(Vec2 screen) const { return worldToScreen().inverse()(screen); }

 private:
  void onEnable() override;
  void onDisable() override;
};

bool isOnCanvas(const Object& object);
/// From an object's own space to the screen, whether it is on a canvas or in the world.
Transform toScreen(const Object& object);

/// An active object as the screen shows it.
struct Placed {
  Object* object;
  Transform toScreen;
  float opacity;
  Rect clip;
  bool onCanvas;
  int order;
};

/// Everything that can be seen or tapped, bottom first.
std::vector<Placed> placeObjects();

}  // namespace moxa
