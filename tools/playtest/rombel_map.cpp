/*
 * Walks the character along the road to a goal, clearing the way as it goes. Positions are turned
 * into distances along the trail, so ahead, behind and near become comparisons of single numbers.
 * In each round walkUntil tries a tool, then the river, and taps the road only if neither had
 * anything to do. The public functions differ in their goal and in what counts as having arrived.
 */
#include "playtest/rombel_map.h"

#include "core/shared_state.h"
#include "maps/rombel/collisions.h"
#include "maps/rombel/drag_tool.h"
#include "maps/rombel/trail.h"

namespace moxa::rombel_bot {
namespace {

constexpr float kStride = 3.5f;
constexpr float kNear = 1;
constexpr double kLongestWalk = 240;

float walked() { return trail::along(Session::object("Personagem")->position); }

bool useTool(Session& session, float goal) {
  for (const auto& tool : findAll<Drag2D>()) {
    const float obstacle = trail::along(tool->CaraColisente->position);
    // Obstacles past the goal or more than a stride ahead are left for later: at 10, one at 13 is
    // dealt with and one at 14 is not. Those behind are ruled out only if their tool cannot be
    // reached.
    if (obstacle > goal || obstacle > walked() + kStride || !Session::isReachable(tool->object())) continue;
    session.wait(1);  // For the camera to come to rest.
    session.drag(tool->object(), tool->CaraColisente);
    return true;
  }
  return false;
}

bool jumpRiver(Session& session, float goal) {
  const Ref<Object> alligator = Session::object("ClicadoJ");
  const float river = trail::along(alligator->position);
  // A jump is needed only when the river lies between the character and the goal, in either
  // direction. With the river at 30, going from 20 to 25 needs none, while going from 20 to 40
  // does.
  if ((walked() < river) == (goal < river) || !Session::isReachable(alligator)) return false;
  // With the mouth open there is no tap, but the result is still true, so the caller waits instead
  // of tapping the road.
  if (!find(kOpenMouthName)) session.tap(alligator);
  return true;
}

void tapRoad(Session& session, float goal) {
  // Tries points from 3.5 down to 0.25 ahead and taps the first where AreaClick is on top, since
  // something else may cover the road there. The clamp keeps the point within reach and never
  // beyond the goal. If no point will do, nothing is tapped and the next round tries again.
  for (float reach = kStride; reach > 0; reach -= 0.25f) {
    const Vec2 spot = trail::road().pointAt(std::clamp(goal, walked() - reach, walked() + reach));
    const Vec2 point = Camera::main()->worldToScreen()(spot);
    const Ref<Object> hit = objectAt(point);
    if (hit && hit == find("AreaClick")) return session.tap(point);
  }
}

void walkUntil(Session& session, float goal, const std::function<bool()>& isThere) {
  const double deadline = gameClock().now + kLongestWalk;
  for (; !isThere(); session.wait(0.4f)) {
    session.failOnErrors();
    if (gameClock().now > deadline) {
      const Vec2 at = Session::object("Personagem")->position;
      throw Failure{fmt::format("the walk is stuck at ({:.1f}, {:.1f})", at.x, at.y)};
    }
    // `continue` still runs the loop's wait, so game time passes and the deadline can be reached.
    if (find<movimentacao>("Controle")->isHeld() || useTool(session, goal) || jumpRiver(session, goal)) continue;
    tapRoad(session, goal);
  }
}

}  // namespace

void walkTo(Session& session, Vec2 goal) {
  const float distance = trail::along(goal);
  walkUntil(session, distance,
            [distance] { return std::abs(walked() - distance) < kNear && !find<movimentacao>("Controle")->isHeld(); });
}

void openLesson(Session& session, LessonKind kind, int lesson) {
  const Ref<Object> marker = Session::object(fmt::format("{}{}", nameOf(kind), lesson));
  walkTo(session, marker->position);
  session.wait(0.5f);
  session.tap(marker);
  session.waitUntil(
      "the map to go", [] { return !scenes().isLoaded(kRombelMapScene); }, 5);
}

void crossToTheEnd(Session& session) {
  walkUntil(session, trail::road().length(), [] { return static_cast<bool>(find("Fim")); });
}

}  // namespace moxa::rombel_bot
