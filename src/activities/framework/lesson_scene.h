#pragma once

#include "activities/framework/recorder.h"
#include "kit/lesson_frame.h"

namespace moxa {

/// The frame of a lesson, with its recorder on the controller and a back button that leads to its book's map.
class LessonScene : public LessonFrame {
 public:
  LessonScene(Scene& scene, const Lesson& lesson);

  Ref<gravaDidaticos> recorder() const { return controller()->get<gravaDidaticos>(); }
};

}  // namespace moxa
