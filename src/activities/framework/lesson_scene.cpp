/*
 * Copies the lesson's number, kind and book onto a recorder beside the frame's controller, and
 * adds the first book's prize component where the lesson has no second part.
 */
#include "activities/framework/lesson_scene.h"

#include "activities/framework/rewards/store.h"
#include "maps/activity_close.h"

namespace moxa {

LessonScene::LessonScene(Scene& scene, const Lesson& lesson) : LessonFrame(scene, lesson, tiraEleMesmo::cenaSeFecha) {
  const Ref<gravaDidaticos> recorder = controller()->add<gravaDidaticos>();
  recorder->Game = lesson.number;
  recorder->tipoGame = lesson.kind;
  recorder->siglaLivro = siglaOf(lesson.book);
  // A lesson in two parts pays for its last.
  if (lesson.book.id == kRombel1 && !lesson.hasPartB) {
    // Each kind of lesson gets the component here; dinheiro tells a dictation apart.
    controller()->add<gravaPremiacao>()->dinheiro = lesson.kind == LessonKind::DICTATION;
  }
}

}  // namespace moxa
