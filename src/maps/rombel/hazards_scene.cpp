/*
 * Builds the moving dangers of the map: the rope swing, the alligator in the river, the hatches
 * and the falling stone. Objects get the names that DetectaColisao tells collisions apart by, and
 * the timing here decides when each can be hit. The hatches and the stone run as endless sequences
 * begun by a Script, while the swing ride and the river jump are poses that play once whenever
 * another component shows their object.
 */
#include "core/utilities.h"
#include "maps/rombel/map_parts.h"
#include "maps/rombel/trail.h"

namespace moxa::rombel_map {
namespace {

// The low pivot puts `at` near the figure's feet. The walker's scale is already in the size, so a
// figure with scale 1 matches the character at its normal size.
Ref<Object> addExplorer(const Ref<Object>& parent, const std::string& name, Vec2 at) {
  Ref<Object> figure =
      addImage(parent, name, picture("walkers/explorer/jump"), at, movimentacao::kSize * movimentacao::kScale);
  figure->pivot.y = 0.05f;
  return figure;
}

/// Plays a pose once, each time the object is shown.
void playWhenShown(const Ref<Object>& object, float seconds, const std::string& sound,
                   std::function<void(float)> pose) {
  // Hidden before the animation and the sound go on, so that neither plays until something shows
  // the object.
  object->hide();
  object->add<Animator>()->addState("play", {.length = seconds, .loops = false, .pose = std::move(pose)});
  object->add<Script>()->enabled += [effect = clip("Efeitos/" + sound)] { uteis::TocarSom(effect); };
}

// Six full swings of 5 degrees in 0.9 seconds. The sine is back at zero at the end, so the object
// is left upright. The Ref is taken by value, as in the sequences below, because a reference could
// dangle once the sequence is suspended.
Sequence rattle(Ref<Object> object) {
  constexpr float kSeconds = 0.9f;
  tween(object, kSeconds, [object](float t) { object->rotation = 5 * std::sin(t * 12 * kPi); }).ease(Ease::linear);
  co_await seconds(kSeconds);
}

// One round takes from 5.2 to 7.2 seconds: a wait of 3 to 5, a rattle of 0.9 as the warning, and
// 1.3 with the hole open.
Sequence workHatch(Ref<Object> lid, Ref<Object> hole) {
  while (true) {
    co_await seconds(rng().between(3, 5));
    co_await rattle(lid);
    hole->show();
    co_await seconds(1.3f);
    hole->hide();
  }
}

// The collider is on only for the fall and 0.1 seconds after it, so a stone waiting on its ledge
// or fading on the road hits nobody. The shadow and the rattle give about a second's warning.
Sequence dropStones(Ref<Object> stone, Ref<Object> shadow) {
  constexpr float kFallSeconds = 0.6f;
  const Vec2 ledge = stone->position;
  const Ref<Collider> collider = stone->get<Collider>();
  while (true) {
    collider->setEnabled(false);
    stone->position = ledge;
    shadow->opacity = 0;
    fadeTo(stone, 1, 0.4f);
    co_await seconds(rng().between(2.5f, 4));
    fadeTo(shadow, 1, 1);
    co_await rattle(stone);
    moveTo(stone, shadow->position + Vec2{0, 0.4f}, kFallSeconds).ease(Ease::quadIn);
    collider->setEnabled(true);
    co_await seconds(kFallSeconds + 0.1f);
    collider->setEnabled(false);
    fadeTo(stone, 0, 0.4f);
    // Longer than the 0.4-second fade, so the stone has vanished before the next round puts it
    // back on the ledge.
    co_await seconds(0.5f);
  }
}

}  // namespace

// Two ropes share one hook: an idle one that sways all the time, and one with a rider that is
// shown for the crossing.
void addSwing(const Map& map) {
  constexpr Vec2 kHook{13.6f, 28.7f};
  constexpr float kWidestAngle = 56;
  // Thick enough that no frame's step leaps over them, and clear of the places where the swing sets down.
  for (const float x : {11.1f, 16.2f}) map.root->addChild(kSwingName, {x, 24.7f}, {1.4f, 2})->add<BoxCollider>();
  const auto addRope = [](const Ref<Object>& parent, Vec2 at) {
    Ref<Object> rope = addDrawing(parent, "Corda", "rope", at, kInTheAir);
    // Pivoted at its top, so that rotation swings the rope about the hook.
    rope->pivot.y = 1;
    return rope;
  };

  const Ref<Object> ride = map.collisions->balanco = map.root->addChild("Balanco", kHook);
  const Ref<Object> rope = addRope(ride, {});
  addExplorer(rope, "Rider", {-0.4f, -4.9f});
  // The angle runs from -56 through 0 at half time to 56, slowest at both ends. The rope turns and
  // not its parent, which leaves the parent free to be mirrored for the way back.
  playWhenShown(ride, DetectaColisao::kSwingSeconds, "whoosh",
                [rope](float t) { rope->rotation = -kWidestAngle * std::cos(t * kPi); });

  const Ref<Object> idle = addRope(map.root, kHook);
  idle->rotation = -kWidestAngle / 2;
  rotateTo(idle, kWidestAngle / 2, 1.5f).ease(Ease::sineInOut).yoyo(Tween::kForever);
  // Kept on the root, which this handler never hides, so the idle rope can come back after the
  // ride.
  map.root->add<Script>()->everyFrame += [idle, ride] { idle->setShown(!ride->isShown()); };
}

void addAlligator(const Map& map) {
  constexpr Vec2 kAt{23, 3.6f};
  const Ref<Object> body = addDrawing(map.root, "ClicadoJ", "alligator", kAt);
  addTrigger(body, {5.6f, 3.6f})->offset.y = 0.5f;
  const Ref<Jacare> jacare = map.controller->jacare = body->add<Jacare>();
  jacare->walker = map.walker;
  jacare->mao = addHint(body, {0.7f, -0.3f});

  const Ref<Object> shut = addDrawing(body, "cabeca", "alligator-head", {}, kOnTheGround);
  const Ref<Object> open = jacare->BocaAberta = addDrawing(body, kOpenMouthName, "alligator-mouth", {}, kOnTheGround);
  open->add<BoxCollider>(Vec2{1.6f, 2})->offset.x = -1;
  open->hide();
  // The closed head follows the mouth in every frame, so Jacare has only BocaAberta to switch.
  body->add<Script>()->everyFrame += [shut, open] { shut->setShown(!open->isShown()); };

  const Ref<Object> character = map.walker->Personagem;
  // West comes before east, so index 0 of both lists is the west bank and index 1 the east. Facing
  // also points from each bank towards the water.
  for (const auto& [bank, facing] : {std::pair{trail::kRiver.west, 1.f}, {trail::kRiver.east, -1.f}}) {
    const Ref<Object> ghost = addExplorer(body, "PersonaFantasma", {0.3f, 0.1f});
    ghost->opacity = 0.55f;
    ghost->scale.x = facing;
    ghost->sortingOrder = 1;
    jacare->PersonasFantasma.push_back(ghost);

    // Two hops, with the alligator's back between them. It shrinks with the character after a bite.
    const Ref<Object> jumper = addExplorer(map.root, "PersonagemAnima", bank);
    jumper->sortingOrder = kInTheAir;
    playWhenShown(jumper, Jacare::kJumpSeconds, "jump", [jumper, character, facing = facing](float t) {
      // Peaks of 1.7 units at a quarter and three quarters of the time, and down again at the
      // half. The pose adds only height, as the way across comes from the character's own
      // position.
      jumper->position = character->position + Vec2{0, 1.7f * std::abs(std::sin(t * 2 * kPi))};
      jumper->scale = Vec2{facing, 1} * character->scale.y / movimentacao::kScale;
    });
    jacare->PersonagensAnima.push_back(jumper);
    // Covers 0.9 to 2.5 units from the bank on the water side, so the river can't be entered on
    // foot.
    addWall(map.root, bank + Vec2{1.7f * facing, 0}, {1.6f, 3});
  }
  map.addPrompt(map.root, trail::kRiver.west, Vec2{3}, "Tap the alligator when its mouth is closed!");
}

void addHazards(const Map& map) {
  const Ref<Script> script = map.root->add<Script>();
  // Each hatch is on a terrace, right above road that has been walked already.
  for (const Vec2 at : {Vec2{4.8f, 24.3f}, {38.8f, 20.3f}}) {
    const Ref<Object> lid = addDrawing(map.root, "Hatch", "hatch", at, kOnTheGround);
    const Ref<Object> hole = addDrawing(map.root, kFallName, "hole", at, kOnTheGround);
    hole->add<BoxCollider>(Vec2{0.8f});
    hole->hide();
    script->started += [script, lid, hole] { script->run(workHatch(lid, hole)); };
  }

  // Taken through the road's own measure, so the stone lands on the road even if the given point
  // lies beside it.
  const Vec2 impact = trail::road().pointAt(trail::along({23.5f, 25.7f}));
  const Ref<Object> shadow = addBox(map.root, "Shadow", {look::dusk, 1}, impact, {1.4f, 0.5f});
  shadow->sortingOrder = kOnTheGround;
  const Ref<Object> stone = addImage(map.root, kStoneName, picture("noto/rock"), impact + Vec2{0, 3.6f}, Vec2{1.4f});
  stone->sortingOrder = kInTheAir;
  stone->add<CircleCollider>(0.5f);
  script->started += [script, stone, shadow] { script->run(dropStones(stone, shadow)); };
}

}  // namespace moxa::rombel_map
