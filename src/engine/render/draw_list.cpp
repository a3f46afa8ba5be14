/*
 * Turns the placed objects of the scene into a flat list of items, from the bottom to the top.
 * Graphics draw through a callback that drops what lies outside the clip and, when an item covers
 * the screen, everything gathered before it.
 */
#include "engine/render/draw_list.h"

#include "engine/scene/view.h"
#include "engine/ui/graphics.h"

namespace moxa {
namespace {

bool hidesAllBelow(const DrawItem& item) {
  const auto* image = std::get_if<PictureShape>(&item.shape);
  const auto* box = std::get_if<BoxStyle>(&item.shape);
  const bool solid = (image && image->picture.source().opaque) || (box && box->fill.a >= 1 && box->radius == 0);
  // A turned item may leave screen corners bare though its bounds cover them, hence the axis test.
  // The slight growth forgives rounding.
  return solid && item.tint.a >= 1 && item.toScreen.xAxis.y == 0 &&
         item.toScreen.bounds(item.rect).within(item.clip).grown(0.01f).contains(kScreenRect);
}

/// The view's own zoom, doubled or halved as often as keeps it near the size drawn.
float restZoom(const Placed& at, float viewZoom) {
  constexpr float kTiny = 1.f / 16;
  const float zoom = std::max(at.toScreen.scale().x, at.toScreen.scale().y);
  // Something shrunk this far in the world is a widget that was laid out in screen units.
  const float base = zoom < viewZoom * kTiny ? 1 : viewZoom;
  // Drawing may enlarge up to 1.3 times before the next doubling. With base 1, a zoom of 1 or 1.3
  // gives 1, and 1.5 gives 2; the result stays between half and four times the base.
  return base * std::exp2(std::clamp(std::ceil(std::log2(zoom / base / 1.3f)), -1.f, 2.f));
}

}  // namespace

DrawList DrawList::ofScreen() {
  DrawList list;
  float worldZoom = 1;
  if (const Ref<Camera> camera = Camera::main()) {
    list.background = camera->background;
    worldZoom = camera->worldToScreen().xAxis.x;
  }
  for (const Placed& at : placeObjects()) {
    if (at.opacity <= 0) continue;
    for (const auto& component : at.object->ownedComponents()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->isLive() || graphic->color.a <= 0) continue;
      const Transform toScreen = at.toScreen * Transform::of({}, 0, Vec2{at.object->squeeze});
      // Takes the placement without the squeeze, so squeezing an object doesn't change the size it
      // is prepared for.
      const float zoom = restZoom(at, at.onCanvas ? 1 : worldZoom);
      graphic->draw(at.object->rect(), [&](Shape shape, Rect rect, Color tint) {
        if (!toScreen.bounds(rect).overlaps(at.clip)) return;
        tint = tint.clamped();
        tint.a *= std::min(1.f, at.opacity);
        DrawItem item{std::move(shape), rect, toScreen, zoom, tint, at.clip};
        // Also keeps changes beneath a full-screen cover from making two lists differ.
        if (hidesAllBelow(item)) list.items.clear();
        list.items.push_back(std::move(item));
      });
    }
  }
  return list;
}

}  // namespace moxa
