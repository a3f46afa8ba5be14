/*
 * Turns a stage's text layout into pictures, colliders, props and hazards under one parent object.
 * The constructor first builds the grid of rows, and everything after it reads that grid through
 * cell and groundHeight, so the grid must be complete before anything is added. Positions stay in
 * tiles until at() turns them into world units. Neighbouring columns of equal ground height, and
 * neighbouring ledge cells, share one collider, while their pictures are placed tile by tile.
 */
#include "maps/kettlor/terrain.h"

#include "kit/widgets.h"
#include "maps/kettlor/platformer.h"
#include "maps/scenery/scenery.h"

namespace moxa {
namespace {

constexpr float kLedgeThickness = 0.45f;
constexpr int kBehindGround = -1;
constexpr int kOverBear = 3;

}  // namespace

Terrain::Terrain(const Ref<Object>& land, const Entry& stage) : land_(land) {
  rows_ = split(stage["layout"].text(), '\n');
  std::erase(rows_, "");
  for (const std::string& row : rows_) {
    if (row.size() != kColumns) stage["layout"].fail(fmt::format("every row needs {} signs", kColumns));
  }
  // The ground goes on for another row, to leave room for the controls.
  rows_.push_back(replaceAll(rows_.back(), "=", "."));
  // Row 0 is now the added copy and row 1 the layout's last line, so a '#' in that line gives its
  // column a height of at least 2.
  std::ranges::reverse(rows_);

  addGround(stage["ground"].text(), stage.textOr("pit", "water"));
  addLedges();
  for (const float wall : {-1, kColumns}) addSolid({{wall, 0}, {wall + 1, 2 * kRows}});
  for (const int row : numbers(rows_.count())) {
    for (const int column : numbers(kColumns)) addThing(cell(column, row), {column + 0.5f, row}, stage);
  }
}

char Terrain::cell(int column, int row) const {
  // Beyond either side or the top counts as empty, so callers may look one column too far. The row
  // must not be negative.
  return column >= 0 && column < kColumns && row < rows_.count() ? rows_[row][column] : '.';
}

// Counts '#' upwards from row 0 and stops at the first other sign: ground that floats above a gap
// adds nothing.
int Terrain::groundHeight(int column) const {
  int height = 0;
  while (cell(column, height) == '#') ++height;
  return height;
}

Vec2 Terrain::onGround(float column, float above) const {
  // The fraction only shifts the point sideways: column 12.7 takes its height from column 12.
  return at({column, groundHeight(static_cast<int>(column)) + above});
}

Ref<Object> Terrain::addStanding(const std::string& name, const Picture& picture, Vec2 foot, Vec2 size) const {
  constexpr float kSunk = 0.04f;  // Pictures have a margin.
  Ref<Object> thing = addImage(land_, name, picture, foot, size * kTile);
  thing->pivot.y = kSunk;
  return thing;
}

void Terrain::addSolid(Rect tiles) const {
  const Ref<Object> solid = land_->addChild("Ground", at(tiles.center()), tiles.size() * kTile);
  solid->layer = kGroundLayer;
  solid->add<BoxCollider>();
}

void Terrain::addTile(const std::string& name, Vec2 center) const {
  const Picture tile = picture("kettlor/" + name);
  const Ref<Object> object = addImage(land_, "Tile", tile, at(center), tile.size() * kPixel);
  // The bear sinks behind the water.
  if (center.y < 1 && !name.ends_with("-soil")) object->sortingOrder = kOverBear;
}

void Terrain::addGround(const std::string& soil, const std::string& pit) const {
  for (int column = 0, from = 0; column < kColumns; ++column) {
    const int height = groundHeight(column);
    if (height == 0) addTile(pit, {column + 0.5f, 0.75f});
    for (const int row : numbers(height)) addTile(soil + "-soil", {column + 0.5f, row + 0.5f});
    // A run ends where the height changes. Heights 2, 2, 0, 3 give one box over columns 0 to 2,
    // none over the pit, and a new run from column 3. Past the last column the height is 0, which
    // closes the final run.
    if (height == groundHeight(column + 1)) continue;
    if (height > 0) addSolid({{from, 0}, {column + 1, height}});
    from = column + 1;
  }
  for (const int column : numbers(kColumns)) {
    if (const int height = groundHeight(column)) addTile(soil + "-top", {column + 0.5f, height - 0.2f});
  }
}

void Terrain::addLedges() const {
  for (const int row : numbers(rows_.count())) {
    for (int column = 0, from = 0; column < kColumns; ++column) {
      if (cell(column, row) != '=') continue;
      if (cell(column - 1, row) != '=') from = column;
      addTile("ledge", {column + 0.5f, row + 1 - kLedgeThickness / 2});
      if (cell(column + 1, row) != '=') addSolid({{from, row + 1 - kLedgeThickness}, {column + 1, row + 1}});
    }
  }
}

void Terrain::addThing(char sign, Vec2 foot, const Entry& stage) {
  const auto add = [&](const std::string& name, const Entry& id, float size) {
    Ref<Object> thing = addStanding(name, picture(id.text()), at(foot), Vec2{size});
    thing->sortingOrder = kBehindGround;
    return thing;
  };
  if (contains(".#=", {&sign, 1})) return;
  if (sign == 'C') {
    // With several such signs the last one read wins, and rows are read from the bottom up.
    checkpointColumn = foot.x;
  } else if (sign == 'T') {
    add("Tree", stage["tall"], 3);
  } else if (sign == 'f') {
    add("Plant", stage["small"], 0.8f);
  } else if (sign == 'a') {
    const Ref<danca> dance = add("Friend", stage["friend"], 1.2f)->add<danca>();
    dance->temPulinho = false;
    dance->espera = 2;
  } else if (sign == 'v') {
    const Ref<Object> flyer = add("Flyer", stage["flyer"], 1.1f);
    flyer->add<aniPeixes>()->posFinal = flyer->position + Vec2{-7, 0.5f} * kTile;
  } else if (sign == 'x') {
    // Thorns bypass the add helper, so they are not put behind the ground as the other props are.
    hazards.push_back(addStanding("Thorns", picture("kettlor/thorns"), at(foot), {0.95f, 0.95f}));
    hazards.back()->setTag(kHazardTag);
    // Smaller than the picture: a near miss is a miss.
    addTrigger(hazards.back(), Vec2{0.3f, 0.5f} * kTile)->offset.y = 0.25f * kTile;
  } else {
    stage["layout"].fail(fmt::format("unknown sign '{}'", sign));
  }
}

}  // namespace moxa
