/*
 * Flattens the object trees of the loaded scenes into one sorted list. placeObjects starts each
 * root with the main camera's view, and place walks down depth first, handing transform, opacity,
 * clip and order from parent to child. Cameras register while enabled, and the one enabled last is
 * the main one.
 */
#include "engine/scene/view.h"

#include "engine/scene/run_state.h"
#include "engine/scene/scenes.h"

namespace moxa {
namespace {

struct LiveCameras {
  std::vector<Camera*> cameras;
};

const Canvas* canvasOn(const Object& object) {
  for (const auto& component : object.ownedComponents()) {
    const Component& part = *component;
    if (typeid(part) == typeid(Canvas)) return static_cast<const Canvas*>(&part);
  }
  return nullptr;
}

void place(Object& object, Placed at, std::vector<Placed>& placed) {
  if (!object.isActive()) return;
  at.object = &object;
  if (const Canvas* canvas = canvasOn(object)) {
    if (!canvas->isEnabled()) return;
    // A canvas ignores the camera and the transform handed down: its world coordinates are screen
    // coordinates.
    at.toScreen = object.toWorld();
    at.onCanvas = true;
    at.order = canvas->sortingOrder;
  } else {
    at.toScreen = at.toScreen * object.toParent();
    // In the world orders add up, so 2 on a parent and 3 on its child give 5. Below a canvas only
    // the canvas's own order counts.
    if (!at.onCanvas) at.order += object.sortingOrder;
  }
  at.opacity *= object.opacity;
  if (at.toScreen.determinant() != 0) placed.push_back(at);

  // Changed after the object itself is listed, so its squeeze and its clip affect only what is
  // below it.
  at.toScreen = at.toScreen * Transform::of({}, 0, Vec2{object.squeeze});
  if (object.clipsChildren) at.clip = at.clip.within(at.toScreen.bounds(object.rect()));
  for (const auto& child : object.ownedChildren()) place(*child, at, placed);
}

/// Without a camera the world shrinks to nothing.
Transform worldView() {
  const Ref<Camera> camera = Camera::main();
  return camera ? camera->worldToScreen() : Transform{{}, {}, {}};
}

}  // namespace

Ref<Camera> Camera::main() {
  const auto& cameras = shared<LiveCameras>().cameras;
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::onEnable() { shared<LiveCameras>().cameras.push_back(this); }

void Camera::onDisable() { std::erase(shared<LiveCameras>().cameras, this); }

Transform Camera::worldToScreen() const {
  const float zoom = kScreenCenter.y / orthographicSize;
  return Transform::of(kScreenCenter - object()->worldPosition() * zoom, 0, Vec2{zoom});
}

bool isOnCanvas(const Object& object) { return canvasOn(object) || (object.parent() && isOnCanvas(*object.parent())); }

Transform toScreen(const Object& object) {
  return isOnCanvas(object) ? object.toWorld() : worldView() * object.toWorld();
}

std::vector<Placed> placeObjects() {
  std::vector<Placed> placed;
  const Placed top{nullptr, worldView(), 1, kScreenRect, false, 0};
  for (const auto& scene : scenes().stack()) place(*scene->root(), top, placed);
  const auto depth = [](const Placed& at) { return std::pair{at.onCanvas, at.order}; };
  // false sorts before true, so the world comes before the canvases whatever their orders. Equal
  // keys must keep the tree order, hence the stable sort.
  if (!std::ranges::is_sorted(placed, {}, depth)) std::ranges::stable_sort(placed, {}, depth);
  return placed;
}

}  // namespace moxa
