/*
 * Registers the routes to the Kettlor stages and lessons. A stage is loaded over its base scene,
 * while a lesson is reached by finding the stage that lists it and tapping its marker there.
 */
#include "maps/kettlor/stage.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

/// From its own stage, with the bear at the markers as he is after a lesson.
void launchLesson(Session& session, const std::string& scene) {
  const Lesson& lesson = *course().lesson(scene);
  keys::livroEscolhido.set(lesson.book.id);
  for (const int stage : numbers(kLastStage, 1)) {
    // A negative index means that this stage does not have the lesson. Index 0 belongs to MarkerA
    // and any later one to MarkerB.
    const int marker = lessonsOfStage(stage).indexOf({lesson.kind, lesson.number});
    if (marker < 0) continue;
    // Set before the map is loaded, so the stage finds it when it starts.
    keys::retornouDoDidatico().set("S");
    openMap(session, lesson.book.id, kettlorStageScene(stage));
    session.wait(0.1f);
    session.tap(marker == 0 ? "MarkerA" : "MarkerB");
    return session.waitForScene(scene, 2);
  }
  throw Failure{"no stage has a marker for " + scene};
}

const Route kStage{
    [](const std::string& scene) { return scene.starts_with("advKtlFase"); },
    [](Session& session, const std::string& scene) { openMap(session, bookOf(Series::kettlor), scene); }};
const Route kLesson{[](const std::string& scene) { return isLessonOf(scene, Series::kettlor); }, launchLesson};

}  // namespace
}  // namespace moxa
