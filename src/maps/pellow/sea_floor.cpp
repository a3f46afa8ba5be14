/*
 * Lays out the ground and the life of the Pellow sea, and makes cameras that carry their own
 * water. A tone, chosen by isDeep, names the pictures; the positions are the same for both tones,
 * so the map plays alike in either book. Scatter comes from sines and remainders of the loop index
 * instead of random numbers, which gives the same scene at each visit. Depth orders, not the order
 * of the calls, put landmarks and fish behind the ground and plants before it.
 */
#include "maps/pellow/sea_floor.h"

#include "kit/widgets.h"
#include "maps/scenery/scenery.h"

namespace moxa::sea {
namespace {

// The landmarks are read by plain index and need an entry for each of the four places in
// addScenery. The other lists are read through inTurn and may have any length but zero.
struct Tone {
  std::string name;  ///< Ends the names of its pictures.
  List<std::string> swimmers;
  List<std::string> plants;
  List<std::string> finds;
  List<std::string> landmarks;
};

Tone toneOf(bool isDeep) {
  if (isDeep) {
    return {"deep",
            {"noto/jellyfish", "noto/fish", "noto/whale", "noto/squid", "noto/blowfish", "noto/shark"},
            {"pellow/glow-weed", "noto/coral", "pellow/sponges", "pellow/glow-weed", "pellow/kelp"},
            {"noto/gem-stone", "noto/oyster", "noto/lobster", "noto/spiral-shell", "noto/coin"},
            {"pellow/wreck", "noto/moai", "noto/classical-building", "noto/amphora"}};
  }
  return {"lagoon",
          {"noto/tropical-fish", "noto/turtle", "noto/dolphin", "noto/fish", "noto/blowfish"},
          {"pellow/kelp", "noto/coral", "pellow/kelp", "pellow/sponges"},
          {"words/starfish", "noto/spiral-shell", "noto/oyster", "noto/shrimp"},
          {"words/sandcastle", "pellow/wreck", "noto/octopus", "words/submarine"}};
}

// Wraps around at the end of the list: with five names, turn 7 gives the name at index 2. The
// result refers into the list, which must outlive it.
const std::string& inTurn(const List<std::string>& names, int turn) { return names[turn % names.count()]; }

/// A slab of ground whose walking line is at `topLeft`.
Ref<Object> addSlab(const Ref<Object>& parent, const std::string& pictureName, Vec2 topLeft, Vec2 size) {
  constexpr float kSandBehindTheWalker = 0.75f;
  constexpr float kOverlap = 2 * kPixel;  // So that no seam opens between slabs.
  Ref<Object> slab = addImage(parent, "Ground", picture(pictureName), topLeft + Vec2{0, kSandBehindTheWalker},
                              size + Vec2{kOverlap, 0});
  // The pivot at the top left lets the slab hang from its position, so a taller picture reaches
  // further down and the walking line stays put.
  slab->pivot = {0, 1};
  // The overlap makes the slab slightly wider than its picture's proportions, so the picture has
  // to stretch to fill it.
  slab->get<Image>()->keepsShape = false;
  return slab;
}

void addGround(Scene& scene, const Tone& tone) {
  constexpr Vec2 kTile{8, 4.5f};
  constexpr Vec2 kLedge{1, kTile.y};
  const Ref<Object> slabs = scene.add("SeaFloor");
  slabs->sortingOrder = ground;
  const auto addStretch = [&](Vec2 from, int tiles) {
    for (const int i : numbers(tiles)) addSlab(slabs, "pellow/sand-" + tone.name, from + Vec2{i * kTile.x, 0}, kTile);
  };
  const auto addLedge = [&](Vec2 at) { return addSlab(slabs, "pellow/ledge-" + tone.name, at, kLedge); };

  // The cliff's top edge ends up at -6.45, above the lower edge of the reef slabs at -7.55, so the
  // two overlap and no water shows between them.
  addSlab(slabs, "pellow/cliff-" + tone.name, {kCliff, kReef - 3.4f}, {12, 5});
  addLedge({kCliff, kReef});
  addStretch({kCliff + 1, kReef}, 7);
  // Counted back from the trench: four tiles of 8 run from x -7 to 25, and the ledge fills 25 to
  // 26.
  addStretch({kTrenchLeft - 1 - 4 * kTile.x, kFloor}, 4);
  addLedge({kTrenchLeft - 1, kFloor})->get<Image>()->mirrored = true;
  addLedge({kTrenchRight, kFloor});
  addStretch({kTrenchRight + 1, kFloor}, 3);
  addLedge({kTrenchRight + 1 + 3 * kTile.x, kFloor})->get<Image>()->mirrored = true;
}

bool isKeptClear(float x) {
  // Kept free are x 25 to 34 at the trench, 53 to 59 at the cliff with its bubble plant, 74 to 86
  // for the babies, bomb and crab, and 100 to 106 at the gate. Moving a set piece means checking
  // these ranges too.
  return (x > kTrenchLeft - 1 && x < kTrenchRight + 1) || std::abs(x - kCliff + 1) < 3 ||
         (x > kBomb - 9 && x < kBomb + 3) || std::abs(x - kGate) < 3;
}

void addPlantsAndFinds(Scene& scene, const Tone& tone) {
  for (const int i : numbers(46)) {
    const float x = -2 + i * 2.45f;
    if (isKeptClear(x)) continue;
    const float sway = std::sin(i * 2.4f);
    const Ref<Object> plant = addProp(scene.root(), "Plant", inTurn(tone.plants, i), groundAt(x) + Vec2{0, 0.35f},
                                      1.7f + 0.4f * sway, plants);
    // Finds come with odd plants only, and i / 2 then counts 0, 1, 2 and so on, so that no name in
    // the list is skipped.
    if (i % 2 == 0) continue;
    const Ref<Object> thing = addProp(scene.root(), "Find", inTurn(tone.finds, i / 2),
                                      groundAt(x) + Vec2{0.6f, 0.3f * sway - 1.5f}, 0.75f, plants);
    // Of every four places one find dances (i = 1, 5, 9) and one plant (i = 3, 7, 11); only the
    // finds get temPulinho.
    const Ref<danca> dance = (i % 4 == 1 ? thing : plant)->add<danca>();
    dance->espera = 3;
    dance->temPulinho = i % 4 == 1;
  }
}

void addSwimmers(Scene& scene, const Tone& tone) {
  for (const int i : numbers(20)) {
    const float x = -3 + i * 5.6f;
    // The height is taken from the ground under the starting point. For i = 10 that is x 58,
    // already on the reef, so the fish starts 4.2 units higher than those before the cliff.
    const Vec2 at = groundAt(x + 5) + Vec2{0, i % 3 == 0 ? 4.7f : 5.2f + 0.4f * std::sin(i * 1.7f)};
    const Ref<Object> fish = addProp(scene.root(), "Fish", inTurn(tone.swimmers, i), at, i % 3 == 2 ? 1.5f : 1, far);
    fish->get<Image>()->mirrored = true;  // They are drawn facing left, and set off to the right.
    fish->add<aniPeixes>()->posFinal = at + Vec2{3 + i % 4, 0.3f};
  }
}

}  // namespace

Ref<Object> addProp(const Ref<Object>& parent, const std::string& name, const std::string& pictureName, Vec2 foot,
                    float size, Depth depth) {
  Ref<Object> prop = addImage(parent, name, picture(pictureName), foot, Vec2{size});
  prop->pivot.y = 0;
  prop->sortingOrder = depth;
  return prop;
}

void addScenery(Scene& scene, bool isDeep) {
  const Tone tone = toneOf(isDeep);
  const List<float> landmarks{-0.5f, 44, 68, 93};
  for (const int i : numbers(landmarks.count())) {
    const float size = tone.landmarks[i] == "pellow/wreck" ? 5.5f : 3;
    addProp(scene.root(), "Landmark", tone.landmarks[i], groundAt(landmarks[i]) + Vec2{0, 0.1f}, size, far);
  }
  addGround(scene, tone);
  addPlantsAndFinds(scene, tone);
  addSwimmers(scene, tone);
}

Ref<Camera> addCamera(Scene& scene, const std::string& name, Vec2 at, float halfHeight, bool isDeep) {
  Ref<Camera> camera = scene.add(name, at)->add<Camera>();
  camera->orthographicSize = halfHeight;
  // Scales the screen's size so that its half height equals halfHeight; the water then just fills
  // the view, and as a child of the camera it moves along with it.
  const Vec2 view = kScreen * halfHeight / kScreenCenter.y;
  addImage(camera->object(), "Water", picture("pellow/water-" + toneOf(isDeep).name), {}, view)->sortingOrder = water;
  return camera;
}

}  // namespace moxa::sea
