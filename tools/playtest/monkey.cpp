/*
 * Plays a scene at random for a stretch of game time, then proves that the player can still get
 * out. Each round of runMonkey opens the scene, acts until the time is up or the scene is gone,
 * and then lets findWayBack tap exits until a known place is reached. Errors are checked after
 * each act and each step back. One Random, seeded once, feeds all rounds, so a seed fixes the
 * whole series of choices and a reopened scene gets new ones.
 */
#include "playtest/monkey.h"

#include "core/shared_state.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

constexpr int kMostStepsBack = 25;

bool leadsOut(const Ref<Object>& target) {
  return target->name() == "BT_Voltar" || target->name() == "Dropdown List" || target->name().starts_with("BtnFechar");
}

Vec2 pickPoint(Random& random) {
  auto targets = Session::targets();
  // Leaving at once would test little.
  if (random.draw(0, 10) > 0) std::erase(targets, find("BT_Voltar"));
  const bool aims = !targets.empty() && random.draw(0, 5) > 0;
  // Aiming picks a target and stays inside the part of it that is on the screen; otherwise the
  // whole screen is open, the back button's place included. The margins of 0.05 keep the point off
  // the very edge.
  const Rect area = aims ? tapArea(*random.pick(targets)).within(kScreenRect) : kScreenRect;
  return area.at({random.between(0.05f, 0.95f), random.between(0.05f, 0.95f)});
}

void doSomething(Session& session, Random& random) {
  const Vec2 first = pickPoint(random);
  const Vec2 second =
      random.draw(0, 2) == 0 ? pickPoint(random) : kScreen * Vec2{random.between(0, 1), random.between(0, 1)};
  // One roll picks the act by rising limits: below 45 a tap, 45 to 69 a drag, 70 to 75 two fingers
  // at once, 76 to 81 typing, 82 to 85 a key, and from 86 on a wait.
  const int roll = random.draw(0, 100);
  if (roll < 45) return session.tap(first);
  if (roll < 70) return session.drag(first, second);
  if (roll < 76) {
    session.press(first);
    // The second finger comes down while the first still holds, and lifts first. The first goes by
    // way of the centre and lifts where the second was.
    session.press(second, 1);
    session.moveTo(kScreenCenter);
    session.release(second, 1);
    return session.release(second);
  }
  if (roll < 82) return session.type(random.pick<std::string>({"a", "Zz", " ", "7", "é", "&=%'<", "31122020"}));
  if (roll < 86) return session.key(static_cast<Key>(random.draw(0, static_cast<int>(Key::f1) + 1)));
  session.wait(random.between(0, 2.5f));
}

/// From a lesson the way leads to a map; from anywhere else, to the shelf or the log-in.
void findWayBack(Session& session, bool fromLesson) {
  for (int steps = 0; steps < kMostStepsBack; ++steps) {
    session.wait(1);
    session.failOnErrors();
    auto exits = Session::targets();
    std::erase_if(exits, [](const auto& target) { return !leadsOut(target); });
    const bool atTheStart = Session::isReachable(find("Livro47")) || Session::isReachable(find("BtnEntrar"));
    // A map counts only once an exit can be reached there. The start counts for lessons too.
    if (atTheStart || (fromLesson && isOnMap() && !exits.empty())) return;
    // With no exit in reach the step is just a second's wait, which gives a transition time to
    // finish.
    if (!exits.empty()) session.tap(exits.back());
  }
  throw Failure{"there is no way back from " + join(scenes().names(), " ")};
}

}  // namespace

void runMonkey(Session& session, const std::string& scene, float seconds, uint64_t seed) {
  Random random{seed};
  for (double left = seconds; left > 0;) {
    openScene(session, scene);
    const double start = gameClock().now;
    do {
      doSomething(session, random);
      session.failOnErrors();
    } while (gameClock().now - start < left && scenes().isLoaded(scene));
    // At least two seconds are charged per round, so a scene that is left at once cannot keep the
    // loop going: 30 seconds allow at most 15 openings. Time spent in findWayBack is not charged.
    left -= std::max(2., gameClock().now - start);
    findWayBack(session, course().lesson(scene) != nullptr);
  }
}

}  // namespace moxa
