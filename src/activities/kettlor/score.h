#pragma once

#include "activities/framework/lesson_scene.h"

namespace moxa {

/// The end of every Kettlor lesson: a percentage on a panel, which completes the lesson from 70 up.
struct PercentageScore {
  Ref<Object> painelScore;
  Ref<Text> pcent;
  Ref<Text> acertouX;
  Ref<Text> errouX;
  Ref<Object> congrat;
  Ref<Object> tryagain;
  std::string tipo;  ///< What the stage is told: "C" or "D".

  /// Shows the panel, stores the percentage for the recorder and reports a pass to the stage. No answers make 0%.
  void show(int won, int lost) const;
};

/// The hidden panel "painelScore". Its button "BtnFecharScore" closes the lesson and reloads the stage.
PercentageScore addScorePanel(const LessonScene& frame);

}  // namespace moxa
