/*
 * Supplies the small value types that place and colour things in two dimensions. A Transform
 * carries points, directions and whole Rects from one space to another, and transforms chain by
 * multiplication. The methods return new values and leave their object unchanged.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace moxa {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec2 kScreen{1280, 720};
inline constexpr Vec2 kScreenCenter{640, 360};

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  /// The point that lies the given shares of the way across and up.
  Vec2 at(Vec2 share) const { return min + size() * share; }
  // Edges count as inside here, whereas rectangles that merely touch do not overlap below.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool contains(const Rect& other) const { return contains(other.min) && contains(other.max); }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  // Gives the common part. For rectangles that lie apart, max falls below min on at least one axis
  // and the size there is negative.
  Rect within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreenRect{{0, 0}, kScreen};

/// Maps one coordinate space into another.
struct Transform {
  // The axes are where the steps (1,0) and (0,1) end up, so they hold rotation and scale together.
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 along{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // The second axis is the first direction turned a quarter counterclockwise. At 90 degrees and
    // a scale of (2,3) the axes are about (0,2) and (-3,0).
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
  }

  Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  // The right-hand transform applies first: (a * b)(p) equals a(b(p)).
  Transform operator*(const Transform& in) const {
    return {direction(in.xAxis), direction(in.yAxis), (*this)(in.origin)};
  }
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  Vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  // Read from the y axis, so a negative x scale does not alter the angle. A y axis of (-3,0) gives
  // 90.
  float degrees() const { return glm::degrees(std::atan2(-yAxis.x, yAxis.y)); }

  /// A space scaled to nothing has no inverse: every point then maps to its origin.
  Transform inverse() const {
    const float d = determinant();
    if (d == 0) return {{}, {}, {}};
    Transform back{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    // Needs the inverted axes, so it is set after them. For a scale of 2 and an origin of (10,0)
    // it becomes (-5,0), and x = 14 maps back to 2.
    back.origin = -back.direction(origin);
    return back;
  }

  Rect bounds(const Rect& rect) const {
    const Vec2 half = rect.size() / 2.f;
    // The absolute values give the furthest reach of any corner. A square of side 2 turned by 45
    // degrees gets bounds of about 2.83 a side.
    return Rect::around((*this)(rect.center()), 2.f * (glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y)));
  }

  bool operator==(const Transform&) const = default;
};

/// Components run from 0 to 1; more counts as 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color hex(uint32_t rgb, float alpha = 1) {
    // 0xff8000 gives 1, about 0.5 and 0.
    const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {part(16), part(8), part(0), alpha};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color darker(float keep = 0.75f) const { return {r * keep, g * keep, b * keep, a}; }
  // t is not limited, so values outside 0 to 1 go past either colour.
  constexpr Color towards(Color to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  Color clamped() const {
    const auto unit = [](float v) { return std::clamp(v, 0.f, 1.f); };
    return {unit(r), unit(g), unit(b), unit(a)};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace moxa
