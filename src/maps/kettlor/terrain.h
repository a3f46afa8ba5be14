#pragma once

#include "content/entry.h"
#include "engine/engine.h"

namespace moxa {

inline const std::string kHazardTag = "Hazard";

/// The land of one stage, from its entry in content/tables/kettlor-stages.yaml. It is laid out in tiles, counted from
/// the bottom left; the screen shows 16 by 9 of them.
class Terrain {
 public:
  static constexpr int kColumns = 58;
  static constexpr int kRows = 9;
  static constexpr float kTile = 0.5f;  ///< In world units.
  static constexpr float kPixel = kTile / 80;

  /// Adds the ground, the ledges, the water and the props under `land`.
  Terrain(const Ref<Object>& land, const Entry& stage);

  /// In the world. The stage begins left of the origin, so that all its running lies where the camera follows.
  static Vec2 at(Vec2 tiles) { return (tiles - Vec2{6, kRows / 2.f}) * kTile; }
  /// The point of the ground at this column, or `above` tiles over it.
  Vec2 onGround(float column, float above = 0) const;
  /// A picture that stands on a point of the world, `size` tiles wide and high.
  Ref<Object> addStanding(const std::string& name, const Picture& picture, Vec2 foot, Vec2 size) const;

  float checkpointColumn = 0;
  List<Ref<Object>> hazards;

 private:
  char cell(int column, int row) const;
  int groundHeight(int column) const;
  void addSolid(Rect tiles) const;
  void addTile(const std::string& name, Vec2 center) const;
  void addGround(const std::string& soil, const std::string& pit) const;
  void addLedges() const;
  void addThing(char sign, Vec2 foot, const Entry& stage);

  Ref<Object> land_;
  List<std::string> rows_;  ///< Bottom first.
};

}  // namespace moxa
