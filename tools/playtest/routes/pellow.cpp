/*
 * Registers the routes to the Pellow map, its lessons and its finale. A lesson is started from its
 * numbered spot on the map, whereas the finale is loaded with no base scene beneath it.
 */
#include "core/shared_state.h"
#include "maps/pellow/adventure.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

void pressSpot(Session& session, const std::string& scene) {
  const Lesson& lesson = *course().lesson(scene);
  openMap(session, lesson.book.id, kPellowMapScene);
  // Calls the spot's press handler directly with an empty event, so it does not matter where the
  // spot is on the screen.
  find<cliqueAtv>(fmt::format("atv{}", lesson.number))->onPointerDown({});
  session.step();
}

const Route kSea{
    [](const std::string& scene) { return scene == kPellowMapScene; },
    [](Session& session, const std::string&) { openMap(session, bookOf(Series::pellow), kPellowMapScene); }};
const Route kGame{[](const std::string& scene) { return isLessonOf(scene, Series::pellow); }, pressSpot};
const Route kFinale{[](const std::string& scene) { return scene == kPellowFinaleScene; },
                    [](Session& session, const std::string& scene) {
                      scenes().loadAlone(scene);
                      session.step();
                    }};

}  // namespace
}  // namespace moxa
