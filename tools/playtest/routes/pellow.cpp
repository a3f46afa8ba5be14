#include "core/shared_state.h"
#include "maps/pellow/adventure.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

void openSea(Session& session, int book) {
  openBook(session, book);
  scenes().load(kPellowMapScene);
  session.step();
}

void pressSpot(Session& session, const std::string& scene) {
  const Lesson& lesson = *course().lesson(scene);
  openSea(session, lesson.book.id);
  find<cliqueAtv>(fmt::format("atv{}", lesson.number))->onPointerDown({});
  session.step();
}

const Route kSea{[](const std::string& scene) { return scene == kPellowMapScene; },
                 [](Session& session, const std::string&) { openSea(session, bookOf(Series::pellow)); }};
const Route kGame{[](const std::string& scene) { return isLessonOf(scene, Series::pellow); }, pressSpot};
const Route kFinale{[](const std::string& scene) { return scene == kPellowFinaleScene; },
                    [](Session& session, const std::string& scene) {
                      scenes().loadAlone(scene);
                      session.step();
                    }};

}  // namespace
}  // namespace moxa
