/*
 * Builds the obstacles and helpers of the Pellow map and wires them to the diver: anchors over the
 * trench, the bubble at the cliff, the crab with its bomb and lost babies, and the padlock at the
 * gate. Tagged trigger zones mark where something happens, while the positions the diver is sent
 * to are stored on the player or the piece. Movements mostly run through addOneShot, which waits
 * for a named animator parameter, so those names tie the pieces to the code that sets them off.
 * Poses take time as a fraction from 0 to 1, but events are timed in seconds.
 */
#include "core/flags.h"
#include "core/keys.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "maps/pellow/adventure.h"
#include "maps/pellow/crab.h"
#include "maps/pellow/sea_floor.h"
#include "maps/scenery/scenery.h"

namespace moxa::sea {
namespace {

constexpr Vec2 kChainTop{(kTrenchLeft + kTrenchRight) / 2, kFloor + 9};
// At 21 degrees the chain's end is about 3.4 to the side of x 29.5 and 8.9 below its top, which
// brings it to x 26.1 or 32.9, just inside the trench's edges, near the height of the floor.
constexpr float kChainLength = 9.5f;
constexpr float kSwingDegrees = 21;
constexpr float kHandSize = 1.3f;

void addZone(Scene& scene, const std::string& name, const std::string& tag, Vec2 at, Vec2 size = {0.6f, 1.5f}) {
  const Ref<Object> area = scene.add(name, at, size);
  area->setTag(tag);
  addTrigger(area);
}

/// Rests in the first pose of `move` until the parameter is set, and then plays it once.
Ref<Animator> addOneShot(const Ref<Object>& object, const std::string& parameter, AnimationClip move) {
  Ref<Animator> animator = object->add<Animator>();
  move.loops = false;
  // Puts the object into its first pose at once, before the animator has run.
  move.pose(0);
  // Cleared again, so that it waits anew when it is next shown.
  move.events.push_back({move.length, [animator, parameter] { animator->setBool(parameter, false); }});
  // Copies the pose for the resting state; this has to come before the clip is moved from in the
  // next statement.
  animator->addState("rest", {.pose = [pose = move.pose](float) { pose(0); }});
  animator->addState("move", std::move(move));
  animator->addTransition("rest", "move", parameter, true);
  return animator;
}

// Zero degrees hangs straight down and positive angles lean to the right.
Vec2 onChain(float degrees, float length) {
  return kChainTop + length * Vec2{std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

/// The two anchors share one arc, so each feels for its exit at a height of its own.
scriptPlayer::Swing addAnchor(Scene& scene, const Ref<scriptPlayer>& player, bool outward) {
  constexpr float kSwingSeconds = 2.5f;
  const float from = outward ? -kSwingDegrees : kSwingDegrees;
  // The back anchor starts where the outward one ends. Its feeler and its exit are both raised by
  // 3, so it misses the outward exit at its start and meets its own at the far end.
  const Vec2 feeler{0, outward ? 0 : 3};
  const Ref<Object> anchor = scene.add(outward ? "AncoraD" : "AncoraE");
  anchor->setShown(outward);
  addTrigger(anchor, Vec2{0.1f})->offset = feeler;
  // The swing runs from `from` to its opposite, so the exit waits at -from. Feeler and exit are
  // only 0.1 wide: a change of angle or length must reach both, which is why both go through
  // onChain.
  addZone(scene, "AnchorExit", outward ? zone::leaveOutward : zone::leaveBack, onChain(-from, kChainLength) + feeler,
          Vec2{0.1f});
  const Ref<Ancora> exit = anchor->add<Ancora>();
  exit->Player = player;
  // The diver is set down 1.1 beyond the boarding zone on that side (x 35.3 against 34.2, and 23.7
  // against 24.8). Landing inside the zone would touch it again at once.
  exit->saiIda = groundAt(kTrenchRight + 2.3f);
  exit->saiVolta = groundAt(kTrenchLeft - 2.3f);

  const Ref<Object> art = anchor->addChild("Hanging");
  addImage(art, "Chain", picture("pellow/chain"), {0, 6.2f}, {0.5f, 8})->sortingOrder = props;
  addProp(art, "Anchor", "noto/anchor", {0, -0.55f}, 3);
  const auto pose = [=](float t) {
    // Half a cosine wave over the whole clip: it starts and ends slowly and passes the middle
    // fastest. Only the art is tilted; the anchor moves without turning, so the feeler's offset
    // stays upright.
    art->rotation = from * std::cos(t * kPi);
    anchor->position = onChain(art->rotation, kChainLength);
  };
  return {addOneShot(anchor, outward ? "podeMoverD" : "podeMoverE", {.length = kSwingSeconds, .pose = pose}),
          anchor->addChild(outward ? "PlayerAncoraIda" : "PlayerAncoraVolta")};
}

Ref<Object> addBomb(Scene& scene, const Ref<caranguejoZX>& crab) {
  Ref<Object> bomb = scene.add("bomba", groundAt(kBomb), {1.4f, 3});
  bomb->setTag(zone::bomb);
  addTrigger(bomb);
  const Ref<Object> mine = addProp(bomb, "Mine", "pellow/bomb", {}, 3);
  addOneShot(bomb, "podeSubir",
             {.length = 3,
              .pose =
                  [mine](float t) {
                    // Only the mine rises, from 0.4 below the ground line to 7.6 above it, faster
                    // and faster and with a slight wobble. The tagged trigger stays at kBomb.
                    mine->position = {0.3f * std::sin(9 * t), 8 * t * t - 0.4f};
                  },
              .events = {{3, [crab] { crab->removeBomba(); }}}});
  return bomb;
}

/// A hand that shows the way from the next baby to the crab.
Ref<Object> addCrabHint(Scene& scene, const List<Ref<Object>>& lost, Vec2 crab) {
  Ref<Object> hand = addPointingHand(scene.root(), crab, {}, kHandSize);
  hand->setName("TapCaranguejo");
  hand->sortingOrder = hints;
  // Ends the tweens already running on the hand, which could pull against the new one. It must
  // come before that tween is started, or it would stop it as well.
  stopTweens(hand);
  const auto showTheWay = [=](float t) {
    // Picks the first baby whose reference still holds, at each step anew, so the hand turns to
    // the next one when a baby is gone. With none left it turns invisible, and the position is
    // left alone because there is nothing to read.
    const auto next = std::ranges::find_if(lost, [](const auto& baby) { return static_cast<bool>(baby); });
    hand->opacity = next == lost.end() || flags().movendoFilhotes ? 0 : 1;
    if (next != lost.end()) hand->position = glm::mix((*next)->position, crab, t);
  };
  tween(hand, 2, showTheWay).ease(Ease::quartInOut).loops(Tween::kForever);
  return hand;
}

}  // namespace

void addAnchors(Scene& scene, const Ref<scriptPlayer>& player) {
  player->AncoraD = addAnchor(scene, player, true);
  player->AncoraE = addAnchor(scene, player, false);
  addZone(scene, "colisorAncora1", zone::boardOutward, groundAt(kTrenchLeft - 1.2f));
  addZone(scene, "colisorAncora2", zone::boardBack, groundAt(kTrenchRight + 1.2f));
}

void addBubbleAndJump(Scene& scene, const Ref<scriptPlayer>& player) {
  // The bubble waits at x 54 on the floor and ends at 59.6 on the reef, 4.2 higher; the jump back
  // lands at 52.4. Both landings lie 1.6 from the nearest zone, so arriving doesn't set off the
  // opposite trip.
  player->PosiPlayerBolha = player->PosiBolhaInicio = groundAt(kCliff - 3);
  player->PosiBolhaFinal = groundAt(kCliff + 2.6f);
  player->PosiFinalPuloVolta = groundAt(kCliff - 4.6f);
  addZone(scene, "BubbleSpot", zone::bubble, player->PosiPlayerBolha);
  addZone(scene, "CliffEdge", zone::jump, groundAt(kCliff + 1));

  player->Bolha = scene.add("Bolha", player->PosiBolhaInicio);
  player->Bolha->hide();
  const Ref<Object> skin = addProp(player->Bolha, "Skin", "pellow/bubble", {0, -0.45f}, 3.2f, front);
  // Pops in anew each time the bubble is shown, since the handler runs on enabling and not just
  // once here.
  skin->add<Script>()->enabled += [skin] { popIn(skin); };

  const Vec2 root = groundAt(kCliff - 1.4f);
  const Ref<Object> plant = addProp(scene.root(), "plantaBolha", "pellow/bubble-plant", root, 2.4f);
  plant->add<clickPlantaBolha>()->scriptplayer = player;
  const Ref<Object> hand = addPointingHand(scene.root(), root + Vec2{0.2f, 1.1f}, {}, kHandSize);
  hand->setName("tapBolha");
  hand->sortingOrder = hints;
  player->tapBolha = hand->get<Image>();
  player->tapBolha->setEnabled(false);
}

List<Ref<Object>> addCrabAndBomb(Scene& scene, const Ref<scriptPlayer>& player) {
  const Vec2 home = groundAt(kBomb) + Vec2{1.3f, -1.7f};
  const Ref<Object> body = addProp(scene.root(), "caranguejo", "noto/crab", home, 2.2f, front);
  addTrigger(body);
  const Ref<caranguejoZX> crab = body->add<caranguejoZX>();
  body->add<AudioSource>();
  crab->delivered += [crab] { crab->play(clip("Efeitos/sparkle")); };
  crab->aniCaranguejo = addOneShot(body, "podeCortar",
                                   {.length = 1.5f,
                                    .pose = [body](float t) { body->rotation = 14 * std::sin(t * 6 * kPi); },
                                    .events = {{1.1f, [crab] { crab->play(clip("Efeitos/snap")); }}}});
  crab->Bomba = addBomb(scene, crab);
  player->paradoBomba = groundAt(kBomb - 2);

  const Ref<Object> nursery = scene.add("Filhotes");
  nursery->sortingOrder = babies;
  List<Ref<Object>> lost;
  // The offsets count from the bomb, so the babies lie at x 78.8, 76.8 and 75, on the diver's side
  // of it.
  for (const Vec2 away : {Vec2{-4.2f, -1.2f}, {-6.2f, 0.9f}, {-8, -1}}) {
    const Ref<Object> baby = addImage(nursery, fmt::format("filhote{}", lost.count() + 1), picture("pellow/baby-crab"),
                                      groundAt(kBomb) + away, Vec2{1.35f});
    baby->setTag(zone::babyCrab);
    addTrigger(baby);
    baby->add<ArrastaFilhotesZX>();
    lost.push_back(baby);

    // Each lost baby has a hidden twin beside the crab. As the lost one is already in the list,
    // count() runs from 1 to 3 and the twins stand at about x 86, 87 and 88.
    const Ref<Object> found =
        addProp(scene.root(), "FilhoteEntregue", "pellow/baby-crab", home + Vec2{0.7f + lost.count(), 0}, 1, front);
    found->add<danca>()->temPulinho = false;
    found->hide();
    crab->Arrastados.push_back(found);
  }
  // The hint keeps its own copy of the list, so it can only be made once all the babies are in it.
  crab->tapCaraguejo = addCrabHint(scene, lost, home + Vec2{0, 1});
  return crab->Arrastados;
}

void addPadlock(Scene& scene, const Ref<Camera>& camera, bool isDeep) {
  const Vec2 middle = groundAt(kGate) + Vec2{0, 1.7f};
  addProp(scene.root(), "Palace", "pellow/palace", groundAt(kGate), 6.2f, plants);
  const Ref<Object> glow = addImage(scene.root(), "brilho", picture("props/rays"), middle, Vec2{4.5f});
  glow->sortingOrder = plants;
  glow->get<Image>()->setEnabled(false);

  const Ref<Object> lock = addImage(scene.root(), "cadeado", picture("noto/locked"), middle, Vec2{1.9f});
  lock->sortingOrder = props;
  lock->add<aniCadeado>();
  lock->add<AudioSource>();
  const Ref<cadeadoZX> padlock = lock->add<cadeadoZX>();
  const auto spring = [=, open = picture("noto/unlocked")] {
    lock->get<Image>()->picture = open;
    padlock->play(clip("Efeitos/unlock"));
    throwConfetti(scenes().named("MapControls"));
  };
  // The lock shakes for the first 0.3 of 6.5 seconds, that is 1.95 seconds, and is straight again
  // when the open picture replaces it at 2 seconds. A new length shifts the end of the shaking but
  // not the events.
  const auto rattle = [lock](float t) { lock->rotation = t < 0.3f ? 10 * std::sin(t * 40 * kPi) : 0; };
  const auto cheer = [padlock] { padlock->play(clip("Efeitos/fanfare")); };
  // Longer than the wait for the finale, so that it never rests again.
  padlock->animatorCadeadoZX =
      addOneShot(lock, "abrir", {.length = 6.5f, .pose = rattle, .events = {{2, spring}, {2.8f, cheer}}});
  padlock->cameraPrincipal = camera;
  padlock->cameraCadeado = addCamera(scene, "cameraCadeado", middle + Vec2{0, 0.8f}, 3.8f, isDeep);
  // Starts hidden, so that the main camera alone shows the map.
  padlock->cameraCadeado->object()->hide();

  // Why it is still shut: a star lights for each game that is done.
  const Ref<Object> plate = addBox(scene.root(), "Tally", look::card, groundAt(kGate) - Vec2{0, 1.1f}, {330, 90});
  plate->scale = Vec2{kPixel};
  plate->sortingOrder = plants;
  for (const Vec2 at : gridPlaces(principalAdventureZX::kActivities, 10, Vec2{30})) addIcon(plate, "star", at, 28);
  // The images are gathered once, after the stars have been added. Another Image inside the plate
  // would be counted as a star too. With 7 games done, the stars at index 0 to 6 are gold.
  plate->add<Script>()->everyFrame += [stars = plate->allInside<Image>()] {
    const int done = keys::totalAtvCompletasZX().get();
    for (const int i : numbers(stars.count())) stars[i]->color = i < done ? look::gold : look::sand;
  };
}

}  // namespace moxa::sea
