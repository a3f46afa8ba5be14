/*
 * Registers the routes to the Rombel map, its lessons and its score scenes. Lessons start through
 * their marker on the map, and score scenes get the keys and flags that a finished lesson would
 * leave.
 */
#include "core/shared_state.h"
#include "maps/rombel/launcher.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

void launchLesson(Session& session, const std::string& scene) {
  const Lesson& lesson = *course().lesson(scene);
  openMap(session, lesson.book.id, kRombelMapScene);
  for (const auto& marker : findAll<Didatico>()) {
    if (marker->Game == lesson.number && marker->tipo == lesson.kind) marker->choose();
  }
  session.waitUntil("the map to go", [] { return !scenes().isLoaded(kRombelMapScene); });
  // The marker is matched by number and kind alone. For a part B, the scene that it called is then
  // replaced by the one asked for.
  if (!lesson.isPartB) return;
  replaceCalledScene(scene);
  session.step();
}

/// As if the book's first lesson, or the one in its reward lesson key, had just ended.
void openScore(Session& session, const std::string& scene) {
  const int book = scene == "GameScore2"                              ? kRombel2
                   : scene == "GameScore3" || contains(scene, "_49_") ? kRombel3
                                                                      : kRombel1;
  openBook(session, book);
  keys::rewardLesson(book).raise(1);
  // Written only when missing, so a saved value is kept.
  if (book == kRombel3 && !keys::EhBonus.exists()) keys::EhBonus.set("N");
  // The key and the flag must be in place before the load, so that the scene finds them from its
  // start.
  keys::CenaChamada.set(scene);
  flags().EmDidatico = true;
  scenes().load(scene);
  session.step();
}

const Route kMap{
    [](const std::string& scene) { return scene == kRombelMapScene; },
    [](Session& session, const std::string&) { openMap(session, bookOf(Series::rombel), kRombelMapScene); }};
const Route kLesson{[](const std::string& scene) { return isLessonOf(scene, Series::rombel); }, launchLesson};
const Route kScore{[](const std::string& scene) { return scene.starts_with("GameScore") || scene.ends_with("_SCORE"); },
                   openScore};

}  // namespace
}  // namespace moxa
