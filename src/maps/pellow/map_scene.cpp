/*
 * Builds the walkable map of a Pellow book: scenery, diver, following camera, tap sheets, a marker
 * for each lesson of the chosen book, and the set pieces along the way. Nearly everything is
 * placed by a world x through groundAt, which supplies the height, so diver, path and markers
 * agree on where the sand is. The diver is built early because the camera, the tap area and most
 * set pieces keep a reference to it. The chosen book decides both the look of the sea and which
 * lessons appear.
 */
#include "core/shared_state.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "maps/pellow/adventure.h"
#include "maps/pellow/sea_floor.h"
#include "maps/scenery/cameras.h"
#include "maps/scenes.h"
#include "maps/tap_to_walk.h"

namespace moxa {
namespace {

using namespace sea;

/// Six spots before the trench, six before the cliff, four before the crab and four behind it.
Vec2 placeOfSpot(int number) {
  constexpr float kSpacing = 3;
  // Spots stand 3 apart within a group: 1 to 6 run from x 5.5 to 20.5, 7 to 12 from 36.5 to 51.5,
  // 13 to 16 from 63 to 72, and 17 onward from 88, so 20 stands at 97. The gaps leave the trench
  // (26 to 33), the cliff (57) and the bomb (83) free.
  const float x = number <= 6    ? 5.5f + kSpacing * (number - 1)
                  : number <= 12 ? 36.5f + kSpacing * (number - 7)
                  : number <= 16 ? 63 + kSpacing * (number - 13)
                                 : 88 + kSpacing * (number - 17);
  // Even numbers hang half a unit higher than odd ones, which makes the row zigzag.
  return groundAt(x) + Vec2{0, number % 2 == 0 ? 3.7f : 3.2f};
}

void addSpot(Scene& scene, const Lesson& lesson, const Ref<Object>& tapArea) {
  constexpr Vec2 kSize{136};
  const Ref<Object> spot = scene.add(fmt::format("atv{}", lesson.number), placeOfSpot(lesson.number), kSize * kPixel);
  spot->sortingOrder = props;
  const Ref<cliqueAtv> marker = spot->add<cliqueAtv>();
  marker->numJogo = lesson.number;
  marker->areaClique = tapArea;

  const Color rim = lesson.kind == LessonKind::CHALLENGE ? look::purple : look::blue;
  const Ref<Object> face = addBox(spot, "Face", {look::cream, look::kRound, 8, rim, 6, rim.darker()}, {}, kSize);
  // The face is laid out in pixels and shrunk as a whole, so its children keep pixel units while
  // the spot itself has a world size: 136 pixels are about 1.9 units.
  face->scale = Vec2{kPixel};
  bob(face, 0.12f, 1.4f + 0.2f * (lesson.number % 3));
  // A lesson must have at least one word, since the first one supplies the picture.
  addImage(face, "Picture", lesson.words[0].picture(), {}, kSize * 0.62f);
  const Ref<Object> badge = addBox(face, "Number", look::button(rim), {-52, 50}, {50, 50});
  addText(badge, "Label", std::to_string(lesson.number), {}, {40, 40}, 26, kWhite);
  addImage(face, fmt::format("atvCompleta{}", lesson.number), picture("pellow/tick"), {50, -48}, {56, 56})
      ->get<Image>()
      ->setEnabled(false);
}

Ref<scriptPlayer> addDiver(Scene& scene) {
  constexpr int kWalkFrames = 8;
  const Ref<Object> body = scene.add("Player", groundAt(kStart));
  addTrigger(body, {0.5f, 1})->offset = {0, 0.5f};
  body->add<AudioSource>();
  Ref<scriptPlayer> player = body->add<scriptPlayer>();
  const Picture standing = picture("walkers/diver/stand");
  player->figure = addImage(body, "Diver", standing, {}, {1.8f, 2.4f});
  player->figure->pivot.y = 0.05f;
  player->figure->sortingOrder = diver;

  const Ref<Image> image = player->figure->get<Image>();
  List<Picture> steps;
  for (const int frame : numbers(kWalkFrames)) steps.push_back(picture(fmt::format("walkers/diver/walk{}", frame)));
  const Ref<Animator> ani = player->ani = body->add<Animator>();
  ani->addState("stand", flipbook(image, {standing}, 1));
  ani->addState("walk", flipbook(image, steps, 16));
  ani->addState("jump", flipbook(image, {picture("walkers/diver/jump")}, 1));
  // No transition leads from "walk" to "jump": a jump asked for on the way has to pass through
  // "stand", so podeAndar must be false before it can begin.
  ani->addTransition("stand", "jump", "podePular", true);
  ani->addTransition("stand", "walk", "podeAndar", true);
  ani->addTransition("walk", "stand", "podeAndar", false);
  ani->addTransition("jump", "stand", "podePular", false);
  return player;
}

Ref<Camera> addFollowingCamera(Scene& scene, const Ref<Object>& body, bool isDeep) {
  constexpr float kLeftmost = 5;
  constexpr float kCatchUp = 15;
  const Vec2 start{kLeftmost, kFloor + 2};
  const Ref<FollowCamera> lead = scene.add("CameraLead", start)->add<FollowCamera>();
  lead->target = body;
  lead->offset = {0, 0.2f};  // It settles ten times as far off.
  Ref<Camera> camera = addCamera(scene, "Main Camera", start, 5, isDeep);
  // The lead moves in physics steps, which would judder on the screen.
  camera->object()->add<Script>()->everyFrame += [=, eye = camera->object(), lead = lead->object()] {
    // The diver starts at x 1, but the view stays at 5 until the lead has passed that point.
    const Vec2 aim{std::max(lead->position.x, kLeftmost), lead->position.y};
    // At 60 frames a second this covers a quarter of the remaining distance each frame. The cap at
    // 1 matters for frames longer than 1/15 second, which would otherwise carry the camera past
    // its aim.
    eye->position = glm::mix(eye->position, aim, std::min(1.f, kCatchUp * gameClock().delta));
  };
  return camera;
}

Ref<Object> addTapArea(Scene& scene, const Ref<scriptPlayer>& player, const Ref<Camera>& camera) {
  const auto addSheet = [&scene](const std::string& name) {
    Ref<Object> sheet = scene.add(name, {kGate / 2, kFloor});
    sheet->sortingOrder = Depth::taps;
    addTrigger(sheet, {kGate + 40, 40});
    return sheet;
  };
  // The second and third points, at x 55 and 57.5, lie on either side of the cliff, so the path
  // itself climbs from the floor to the reef.
  scene.add(kPathName)->add<WaypointPath>(
      List<Vec2>{groundAt(kStart - 2), groundAt(kCliff - 2), groundAt(kCliff + 0.5f), groundAt(kGate - 2.4f)});
  Ref<Object> area = addSheet("AreaClick");
  const Ref<MouseClickDemo> taps = area->add<MouseClickDemo>();
  taps->target = player->object();
  taps->pathName = kPathName;
  taps->ani = player->ani;
  taps->cameraPrincipal = camera;

  const Ref<Object> blocker = addSheet("WaypointManager");
  blocker->blocksTaps = true;
  // The blocker covers the same ground as the tap area, so its collider starts disabled; enabled
  // from the start, it would keep taps from the diver.
  blocker->get<Collider>()->setEnabled(false);
  return area;
}

/// A hand on the sand, until the child has found out that a tap there makes the diver walk.
void addWalkHint(Scene& scene, const Ref<scriptPlayer>& player) {
  const Ref<Object> hand = addPointingHand(scene.root(), groundAt(kStart + 8), {}, 1.3f);
  hand->sortingOrder = hints;
  hand->add<Script>()->everyFrame += [hand, player] { hand->setShown(!player->ani->getBool("podeAndar")); };
}

}  // namespace

void buildPellowMap(Scene& scene) {
  const bool isDeep = keys::livroEscolhido.get() == kPellowBlue;
  const Ref<principalAdventureZX> map = scene.add("principalAdventureZX")->add<principalAdventureZX>();
  addScenery(scene, isDeep);
  const Ref<scriptPlayer> player = addDiver(scene);
  const Ref<Camera> camera = addFollowingCamera(scene, player->object(), isDeep);
  const Ref<Object> area = addTapArea(scene, player, camera);
  for (const Lesson& lesson : course().lessons()) {
    // Lessons of the other books are passed over, but the numbers are not counted afresh:
    // placeOfSpot relies on each book numbering its lessons from 1.
    if (lesson.book.id == (isDeep ? kPellowBlue : kPellowYellow)) addSpot(scene, lesson, area);
  }
  addAnchors(scene, player);
  addBubbleAndJump(scene, player);
  map->filhotesArrastados = addCrabAndBomb(scene, player);
  addPadlock(scene, camera, isDeep);
  addWalkHint(scene, player);
  addMusic(scene.root(), "pellow");

  // The padlock looks this canvas up by its name to throw confetti on it, so the two names must
  // stay the same.
  const Ref<Object> controls = scene.addCanvas("MapControls");
  const Ref<Object> back = addBackButton(controls, [] { scenes().loadAlone(kShelfScene); });
  // The script sits on the canvas and not on the button, so the object that carries it stays shown
  // while the button is hidden.
  controls->add<Script>()->everyFrame += [back] { back->setShown(!isPellowGameOpen()); };
}

}  // namespace moxa
