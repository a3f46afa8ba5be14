#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/input.h"

namespace moxa {

/// Something drawn in its object's rectangle, on a canvas or in the world.
class Graphic : public Component {
 public:
  using Emit = std::function<void(Shape shape, Rect rect, Color tint)>;

  Color color;

  virtual void draw(const Rect& rect, const Emit& emit) const = 0;
};

/// A picture: an image or raw image on a canvas, a sprite in the world.
class Image final : public Graphic, public HitFilter {
 public:
  /// Nine-slice borders, in the picture's pixels. They keep their size when the image is stretched.
  struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool operator==(const Borders&) const = default;
  };

  explicit Image(Picture picture = {}) : picture(std::move(picture)) {}

  Picture picture;
  bool keepsShape = true;  ///< Fits the picture into the rectangle instead of stretching it.
  bool mirrored = false;
  float fillAmount = 1;  ///< The share that is shown, from the left.
  float scroll = 0;      ///< Shifts the picture left by this share of its width; what leaves comes in on the right.
  Borders borders;
  float alphaHitThreshold = 0;  ///< Above 0, a tap counts only where the picture is at least this opaque.

  void setNativeSize() { object()->size = picture.size(); }
  /// The opacity of the picture at a point of the object's own space; empty if its pixels cannot be read.
  std::optional<float> alphaAt(Vec2 local) const;

  void draw(const Rect& rect, const Emit& emit) const override;
  bool acceptsHit(Vec2 local) override;

 private:
  /// Calls `slice` with each drawn rectangle and the part of the picture in it.
  void forEachSlice(Rect rect, const std::function<void(Rect where, Rect part)>& slice) const;

  mutable Picture sampled_;
  mutable std::shared_ptr<const Bitmap> samples_;
};

/// A rounded rectangle: the face of a card, a panel or a button.
class Box final : public Graphic {
 public:
  explicit Box(BoxStyle style = {}) : style(style) {}
  BoxStyle style;

  void draw(const Rect& rect, const Emit& emit) const override { emit(style, rect, color); }
};

/// A ring around the object's rectangle, in `color`.
class Outline final : public Graphic {
 public:
  float width = 8;
  float radius = 28;

  void draw(const Rect& rect, const Emit& emit) const override;
};

/// UTF-8 text, centred vertically. It is never clipped: it wraps, then shrinks.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;
  bool showsCaret = false;

  void draw(const Rect& rect, const Emit& emit) const override;
};

/// A smooth line with round ends through points of the object's own space.
class Line final : public Graphic {
 public:
  List<Vec2> points;
  float width = 8;

  void draw(const Rect& rect, const Emit& emit) const override;
};

/// For a graphic that builds its own triangles.
void emitMesh(MeshShape mesh, const Graphic::Emit& emit);

}  // namespace moxa
