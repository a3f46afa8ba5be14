/*
 * Steers the diver over the Pellow map by taps and drags alone. walkTo does the work: it measures
 * the diver and the goal as distances along one path and makes one move per round, clearing a set
 * piece if one is in the way and stepping on otherwise. openSpot and crossToFinale walk first,
 * then tap what they reached and wait for the scene behind it.
 */
#include "playtest/pellow_map.h"

#include "core/shared_state.h"
#include "maps/pellow/sea_floor.h"

namespace moxa::pellow {
namespace {

constexpr int kMostMoves = 200;
constexpr int kStride = 6;

bool isInSight(const Ref<Object>& object) { return object && kScreenRect.contains(tapArea(*object)); }

/// Taps the furthest free piece of the path ahead, if there is one.
void stepTowards(Session& session, const WaypointPath& path, float at, float goal) {
  // Tries long steps before short ones and never passes the goal. From 10 towards 30 it tries 16,
  // 15 and so on down to 11; from 10 towards 8 the strides 6 to 2 all give 8. If something else
  // covers each point, nothing is tapped and walkTo tries again next round.
  for (int stride = kStride; stride > 0; --stride) {
    const Vec2 point = Camera::main()->worldToScreen()(path.pointAt(std::clamp(goal, at - stride, at + stride)));
    if (kScreenRect.contains(point) && objectAt(point) == find("AreaClick")) return session.tap(point);
  }
}

Ref<Object> lostBaby() {
  for (const auto& baby : findTagged(zone::babyCrab)) {
    // The crab must be in view as well, because the baby is dragged onto it.
    if (isInSight(baby) && isInSight(find("caranguejo"))) return baby;
  }
  return {};
}

}  // namespace

void walkTo(Session& session, const std::string& name) {
  const Ref<WaypointPath> path = find<WaypointPath>(sea::kPathName);
  const Vec2 place = sea::groundAt(Session::object(name)->worldPosition().x);
  const float goal = path->distanceNearest(place);
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const float at = path->distanceNearest(Session::object("Player")->worldPosition());
    // Being near is not enough: the diver must also have stopped, or the tap that follows could
    // miss its moving target.
    if (std::abs(at - goal) < 0.5f && VejaSeParou()) return session.wait(2);  // For the camera to arrive too.
    // The order matters: the bubble plant is dealt with first, then a lost baby, and only then is
    // a step tried. The baby counts only for goals beyond the bomb and while the diver may not
    // walk.
    if (find<Image>("tapBolha")->isEnabled()) {
      session.tap("plantaBolha");
    } else if (place.x > sea::kBomb && lostBaby() && !find<Animator>("Player")->getBool("podeAndar")) {
      session.drag(lostBaby(), Session::object("caranguejo"));
    } else {
      stepTowards(session, *path, at, goal);
    }
    // Gives the move time to show before the distance is measured again. With 200 rounds, a
    // blocked diver fails after 300 seconds of these waits.
    session.wait(1.5f);
    session.failOnErrors();
  }
  throw Failure{"the diver cannot get to " + name};
}

void openSpot(Session& session, int number) {
  const std::string spot = fmt::format("atv{}", number);
  walkTo(session, spot);
  session.tap(spot);
  // The scene's name is built from the stored choice of book, so that must already be the book of
  // this map.
  session.waitForScene(lessonSceneName(keys::livroEscolhido.get(), LessonKind::CHALLENGE, number));
}

void crossToFinale(Session& session) {
  walkTo(session, "cadeado");
  session.tap("cadeado");
  session.waitForScene(kPellowFinaleScene);
  session.waitUntil("the end of the film", [] { return Session::isReachable(find("BotaoFim")); });
}

}  // namespace moxa::pellow
