#pragma once

#include "engine/engine.h"

/// The colors, shapes and measures that every screen shares. Positions are from the middle of the screen.
namespace moxa::look {

inline constexpr Color ink = Color::hex(0x33405a);
inline constexpr Color cream = Color::hex(0xfffaf0);
inline constexpr Color sand = Color::hex(0xe9dfc8);
inline constexpr Color slate = Color::hex(0x8a94a8);
inline constexpr Color green = Color::hex(0x3fbf63);   ///< Right, and go.
inline constexpr Color blue = Color::hex(0x3d9bf0);    ///< Listen.
inline constexpr Color orange = Color::hex(0xff8a3d);  ///< Back, and try again.
inline constexpr Color purple = Color::hex(0x9b6be8);  ///< Challenge.
inline constexpr Color gold = Color::hex(0xffc93c);
inline constexpr Color red = Color::hex(0xe0524d);
inline constexpr Color shadow = ink.withAlpha(0.18f);
inline constexpr Color dusk = ink.withAlpha(0.5f);  ///< Dims what is behind a window.

inline constexpr float kRound = 10'000;  ///< A radius that makes a disc or a pill.

inline constexpr BoxStyle card{cream, 28, 7, kWhite, 7, shadow};
inline constexpr BoxStyle panel{cream, 40, 9, kWhite, 10, shadow};
inline constexpr BoxStyle pill{cream, kRound, 6, kWhite, 6, shadow};
inline constexpr BoxStyle field{kWhite, 20, 3, sand};
/// A place where a piece belongs: a hollow, opaque so that it stands out on any backdrop.
inline constexpr BoxStyle slot{Color::hex(0xf1e8d3), 28, 7, kWhite};

constexpr BoxStyle cardIn(Color border) {
  return {cream, card.radius, card.borderWidth, border, card.lipDepth, shadow};
}
constexpr BoxStyle button(Color color, float radius = kRound) { return {color, radius, 5, kWhite, 6, color.darker()}; }

// Canvas orders above the usual 0.
inline constexpr int kOverMap = 5;
inline constexpr int kMenuBar = 10;
inline constexpr int kOverMenus = 20;

inline constexpr float kButtonSize = 100;
inline constexpr Vec2 kTopLeft{-566, 288};
inline constexpr Vec2 kTopRight{566, 288};
inline constexpr Vec2 kBottomRight{556, -278};
/// Clear of the title, the back button and the listen button.
inline constexpr Rect kPlayArea{{-490, -330}, {490, 215}};

}  // namespace moxa::look
