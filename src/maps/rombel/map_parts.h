#pragma once

#include "kit/effects.h"
#include "kit/widgets.h"
#include "maps/rombel/collisions.h"
#include "maps/rombel/controller.h"

// What the files that build the Rombel map share.

namespace moxa::rombel_map {

inline constexpr float kPixel = 1 / 72.f;  ///< Of the screen, in units of the map.

/// Sorting orders, from the ground up.
enum Depth { kOnTheGround = 1, kMarkers, kProps, kCharacter, kInTheAir, kTools, kHints };

struct Map {
  Ref<Object> root;
  Ref<Object> canvas;
  Ref<Controle> controller;
  Ref<movimentacao> walker;
  Ref<DetectaColisao> collisions;
  Ref<AudioSource> voice;

  /// Unless the voice is still busy.
  void say(const Clip& line) const;
  /// Says a line whenever the character comes into a rectangle, while `parent` is active.
  void addPrompt(const Ref<Object>& parent, Vec2 at, Vec2 size, const std::string& words) const;
  /// Stars over a point of the map.
  void sparkle(Vec2 at) const;
};

/// One of the map's own drawings, at the size that it was drawn in.
Ref<Object> addDrawing(const Ref<Object>& parent, const std::string& name, const std::string& drawing, Vec2 at,
                       Depth depth = kProps);
Ref<Object> addWall(const Ref<Object>& parent, Vec2 at, Vec2 size);
Ref<Object> addHint(const Ref<Object>& parent, Vec2 at, std::optional<Vec2> dragTo = {});
/// A style of the kit, for an object on the map.
BoxStyle inMapUnits(BoxStyle style);

void addObstacles(const Map& map);
void addGate(const Map& map);
void addSwing(const Map& map);
void addAlligator(const Map& map);
void addHazards(const Map& map);

}  // namespace moxa::rombel_map
