/*
 * Turns pictures, outlines, text and lines into shapes, each handed to an Emit callback with its
 * bounds and a tint. Image cuts its rectangle up in forEachSlice, which serves both drawing and
 * the alpha test for hits, so the two agree on where the picture lies. Line builds triangles and
 * passes them on through emitMesh.
 */
#include "engine/ui/graphics.h"

#include <array>

#include "engine/render/bitmap.h"
#include "engine/scene/view.h"

namespace moxa {

void Image::forEachSlice(Rect rect, const std::function<void(Rect, Rect)>& slice) const {
  const Vec2 native = picture.size();
  if (borders != Borders{}) {
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const std::array<Vec2, 4> edges{rect.min, rect.min + low, rect.max - high, rect.max};
    // Shares of the picture at the same four edges. A picture 100 wide with side borders of 20, in
    // a rect 300 wide from 0, has edges 0, 20, 280, 300 and shares 0, 0.2, 0.8, 1, so only the
    // middle stretches.
    const std::array<Vec2, 4> shares{Vec2{0}, low / native, 1.f - high / native, Vec2{1}};
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        const Rect where{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
        const Rect part{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
        if (where.size().x > 0 && where.size().y > 0) slice(where, part);
      }
    }
    return;
  }
  if (keepsShape) {
    const Vec2 room = rect.size() / native;
    rect = Rect::around(rect.center(), native * std::min(room.x, room.y));
  }
  const float shift = scroll - std::floor(scroll);
  const float shown = std::min(fillAmount, 1.f);
  const auto strip = [&](float from, float to, float partFrom) {
    if (to > from) slice({rect.at({from, 0}), rect.at({to, 1})}, {{partFrom, 0}, {partFrom + to - from, 1}});
  };
  // With `scroll` 0.25 and a full fill, the first strip shows shares 0.25 to 1 and the second
  // wraps round with 0 to 0.25. A smaller fill cuts the picture off instead of squeezing it.
  strip(0, std::min(shown, 1 - shift), shift);
  strip(1 - shift, shown, 0);
}

void Image::draw(const Rect& rect, const Emit& emit) const {
  if (!picture) return;
  forEachSlice(rect, [&](Rect where, Rect part) { emit(PictureShape{picture, part, mirrored}, where, color); });
}

std::optional<float> Image::alphaAt(Vec2 local) const {
  if (sampled_ != picture) {
    sampled_ = picture;
    samples_ = picture.source().pixels;
    if (auto loaded = Bitmap::load(picture.source().file)) samples_ = std::make_shared<Bitmap>(std::move(*loaded));
  }
  if (!samples_) return std::nullopt;
  // Stays 0 where no slice lies, such as beside a picture that keeps its shape.
  float alpha = 0;
  forEachSlice(object()->rect(), [&](Rect where, Rect part) {
    if (!where.contains(local)) return;
    const Vec2 share = part.at((local - where.min) / where.size());
    const glm::ivec2 size{samples_->width, samples_->height};
    const Vec2 fromTopLeft{mirrored ? 1 - share.x : share.x, 1 - share.y};
    // A share of exactly 1 lands one past the last pixel, hence the clamp.
    const glm::ivec2 texel = glm::clamp(glm::ivec2{fromTopLeft * Vec2{size}}, {0, 0}, size - 1);
    alpha = static_cast<float>(samples_->at(texel.x, texel.y) >> 24) / 255;
  });
  return alpha;
}

// Without a threshold no pixels are loaded. Pixels that cannot be had count as solid.
bool Image::acceptsHit(Vec2 local) { return alphaHitThreshold <= 0 || alphaAt(local).value_or(1) >= alphaHitThreshold; }

void Outline::draw(const Rect& rect, const Emit& emit) const {
  const BoxStyle ring{.fill = kClear, .radius = radius + width / 2, .borderWidth = width, .border = color.withAlpha(1)};
  emit(ring, rect.grown(width / 2), kWhite.withAlpha(color.a));
}

void Text::draw(const Rect& rect, const Emit& emit) const {
  if (text.empty() && !showsCaret) return;
  emit(TextShape{text, style, color.clamped().withAlpha(1), showsCaret}, rect, kWhite.withAlpha(color.a));
}

void Line::draw(const Rect& /*rect*/, const Emit& emit) const {
  constexpr int kCapSteps = 8;
  // The rim fades out over a unit of the screen on either side of the edge.
  const float core = std::max(0.f, 1 - 1.5f / (width * toScreen(*object()).scale().y));
  MeshShape mesh;
  for (int i = 1; i < points.count(); ++i) {
    const Vec2 span = points[i] - points[i - 1];
    if (span == Vec2{}) continue;
    // Walks around the segment: half a circle at each end.
    const float heading = std::atan2(span.y, span.x);
    const auto rim = [&](int step, float reach, float alpha) {
      // Steps 0 to 8 go round the end point and 9 to 17 round the start; 18 becomes 0 and closes
      // the outline. Steps 8 and 9 share an angle, which makes a straight side between the two
      // points.
      step %= 2 * (kCapSteps + 1);
      const bool atEnd = step <= kCapSteps;
      const float angle = heading - kPi / 2 + kPi * (atEnd ? step : step - 1) / kCapSteps;
      const Vec2 out = Vec2{std::cos(angle), std::sin(angle)} * (reach * width / 2);
      return Vertex{points[atEnd ? i : i - 1] + out, color.clamped().withAlpha(alpha)};
    };
    const float solid = std::min(1.f, color.a);
    for (int step = 0; step < 2 * (kCapSteps + 1); ++step) {
      const Vertex a = rim(step, core, solid);
      const Vertex b = rim(step + 1, core, solid);
      const Vertex outerA = rim(step, 2 - core, 0);
      const Vertex outerB = rim(step + 1, 2 - core, 0);
      const Vertex middle{points[i] - span / 2.f, a.color};
      // One triangle of the solid fan from the middle, then two that carry the fade from the core
      // to the outer rim, where alpha is 0.
      mesh.triangles.insert(mesh.triangles.end(), {middle, a, b, a, outerA, b, b, outerA, outerB});
    }
  }
  emitMesh(std::move(mesh), emit);
}

void emitMesh(MeshShape mesh, const Graphic::Emit& emit) {
  if (mesh.triangles.empty()) return;
  // Starts from a vertex, as starting from zero would stretch the bounds to the origin.
  Rect bounds{mesh.triangles[0].position, mesh.triangles[0].position};
  for (const Vertex& vertex : mesh.triangles) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  emit(std::move(mesh), bounds, kWhite);
}

}  // namespace moxa
