#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/resources.h"

namespace moxa {

/// A rounded rectangle. Lengths are in the object's own units.
struct BoxStyle {
  Color fill = kWhite;
  float radius = 0;
  float borderWidth = 0;
  Color border = kWhite;
  float lipDepth = 0;  ///< The edge that shows beneath a button, or the shadow beneath a card.
  Color lip = kClear;

  bool operator==(const BoxStyle&) const = default;
};

enum class Align { left, center, right };

struct TextStyle {
  float size = 32;  ///< Shrinks as far as it must for the text to fit its rectangle.
  Align align = Align::center;
  bool bold = true;
  bool wraps = true;
  float outlineWidth = 0;
  Color outline = kBlack;

  bool operator==(const TextStyle&) const = default;
};

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv{};

  bool operator==(const Vertex&) const = default;
};

struct PictureShape {
  Picture picture;
  Rect part{{0, 0}, {1, 1}};  ///< In shares of the picture, y up.
  bool mirrored = false;
  bool operator==(const PictureShape&) const = default;
};

struct TextShape {
  std::string text;
  TextStyle style;
  Color color;
  bool caret = false;
  bool operator==(const TextShape&) const = default;
};

struct MeshShape {
  std::vector<Vertex> triangles;
  Picture picture;
  bool operator==(const MeshShape&) const = default;
};

using Shape = std::variant<PictureShape, BoxStyle, TextShape, MeshShape>;

struct DrawItem {
  Shape shape;
  Rect rect;
  Transform toScreen;
  float restZoom = 1;  ///< Screen units per unit of `rect` that the item is prepared for: a tween doesn't change it.
  Color tint;
  Rect clip;

  bool operator==(const DrawItem&) const = default;
};

/// One frame's picture as plain values, so that an unchanged screen is known by comparing two.
struct DrawList {
  Color background = kBlack;
  std::vector<DrawItem> items;

  /// What the loaded scenes show now.
  static DrawList ofScreen();
  bool operator==(const DrawList&) const = default;
};

}  // namespace moxa
