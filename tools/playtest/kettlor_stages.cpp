/*
 * Steers the bear through a Kettlor stage with the joystick and the jump button. The trips go
 * through runTo, which asks planJump, whenever the bear stands, whether thorns or a gap call for a
 * jump, and keeps that landing point as its aim until the bear stands again. The other public
 * functions run to a named object and then see to the change of scene there.
 */
#include "playtest/kettlor_stages.h"

#include "content/course.h"
#include "maps/kettlor/platformer.h"
#include "maps/kettlor/stage.h"
#include "maps/kettlor/terrain.h"

namespace moxa {
namespace {

// Serves as the distance that counts as arrived, as the vertical speed that still counts as
// standing and, doubled, as the distance within which the stick eases off.
constexpr float kNearEnough = 0.08f;
constexpr int kJumpFinger = 1;

/// Where to land, if it is time to jump over thorns or off the end of the ground underfoot.
std::optional<float> planJump(Vec2 bear, float goal) {
  constexpr float kThornsMargin = 0.6f;
  constexpr float kEdgeMargin = 0.3f;
  constexpr float kLandingDepth = 0.35f;
  const float way = glm::sign(goal - bear.x);
  const auto ahead = [&](float x) { return (x - bear.x) * way; };
  for (const auto& hazard : findTagged(kHazardTag)) {
    const float x = hazard->worldPosition().x;
    // From 2 towards 10, thorns at 2.5 are 0.5 ahead, so the jump aims at 3.1.
    if (ahead(x) > 0 && ahead(x) < std::min(kThornsMargin, ahead(goal))) return x + way * kThornsMargin;
  }
  float edge = ahead(goal);
  float next = std::numeric_limits<float>::max();
  for (const auto& collider : findAll<BoxCollider>()) {
    if (collider->object()->layer != kGroundLayer) continue;
    const Rect ground = collider->object()->worldRect();
    const auto [nearSide, farSide] = std::minmax({ahead(ground.min.x), ahead(ground.max.x)});
    if (nearSide > 0) next = std::min(next, nearSide);
    if (nearSide <= 0 && farSide > 0) edge = std::min(edge, farSide);
  }
  // With the bear at 2, the goal at 10, ground ending at 2.2 and more starting at 3, edge is 0.2
  // and next is 1, so the landing is at 3.35. Ground that reaches past the goal needs no jump.
  if (edge > kEdgeMargin || edge == ahead(goal)) return std::nullopt;
  return bear.x + way * (next + kLandingDepth);
}

float xOf(const std::string& name) { return Session::object(name)->worldPosition().x; }

}  // namespace

void runTo(Session& session, float x) {
  constexpr double kLongestRun = 60;
  session.waitUntil("the joystick", [] { return Session::isReachable(find("Joystick")); });
  const Ref<Object> bear = Session::object("Urso");
  const Rect stick = tapArea(*Session::object("Joystick"));
  const Vec2 jumpButton = Session::pointOn(Session::object("BT_Pulo"));
  const double deadline = gameClock().now + kLongestRun;
  session.press(stick.center());
  Vec2 last = bear->worldPosition();
  for (float aim = x; bear && bear->isActive();) {
    const Vec2 at = bear->worldPosition();
    // A move of more than one unit between two passes counts as a fall; last still holds the spot
    // before it.
    if (glm::distance(at, last) > 1)
      throw Failure{fmt::format("the bear fell at {:.1f} in {}", last.x, scenes().nameAt(1))};
    if (gameClock().now > deadline) throw Failure{fmt::format("the bear is stuck at {:.1f}", at.x)};
    last = at;
    const bool stands =
        bear->get<PlatformerCharacter2D>()->isGrounded() && std::abs(bear->get<RigidBody>()->velocity.y) < kNearEnough;
    if (stands && std::abs(x - at.x) < kNearEnough) break;
    const std::optional<float> landing = stands ? planJump(at, x) : std::nullopt;
    if (stands) aim = landing.value_or(x);
    // At 0.04 short of the aim the tilt is 0.25; from 0.16 on it is full.
    const float tilt = std::clamp((aim - at.x) / (2 * kNearEnough), -1.f, 1.f);
    session.moveTo(stick.at({0.5f + tilt / 3, 0.5f}));
    if (landing) {
      // This takes a second finger because the first holds the stick, and the step lets a frame
      // pass with the button down.
      session.press(jumpButton, kJumpFinger);
      session.step();
      session.release(jumpButton, kJumpFinger);
    }
    session.failOnErrors();
  }
  session.release(stick.center());
}

void openMarker(Session& session, const std::string& marker) {
  runTo(session, xOf("POSI_ATIVIDADES"));
  session.wait(0.5f);
  session.tap(marker);
  session.waitUntil(
      "the lesson of " + marker, [] { return course().lesson(scenes().names().back()); }, 2);
}

bool goThroughPortal(Session& session) {
  constexpr float kPortalSeconds = 4;
  // The stage is read before the run, since the loop below tells by a change of this key that the
  // portal has worked.
  const int stage = keys::faseAtual().get();
  runTo(session, xOf("Gate"));
  for (float waited = 0; waited < kPortalSeconds && keys::faseAtual().get() == stage; waited += Session::kFrame) {
    session.step();
  }
  return scenes().nameAt(1) == kettlorStageScene(stage + 1);
}

void goThroughEntrance(Session& session) {
  const int stage = keys::faseAtual().get();
  runTo(session, xOf("Entrada"));
  session.waitForScene(kettlorStageScene(stage - 1), 2);
}

void finishBook(Session& session) {
  runTo(session, xOf("Trophy"));
  session.wait(3);
  session.tap("BtnLivros");
  session.waitForScene(kShelfScene, 2);
}

}  // namespace moxa
