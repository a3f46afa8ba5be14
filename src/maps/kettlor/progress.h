#pragma once

#include "core/keys.h"
#include "engine/base/list.h"

namespace moxa {

inline constexpr int kLastStage = 13;

/// A lesson of the chosen Kettlor book, as the stages keep track of it.
struct StageLesson {
  LessonKind kind;
  int number;

  bool isDone() const;
  /// A number outside the stored list marks nothing, and is logged.
  void markDone() const;
  bool operator==(const StageLesson&) const = default;
};

/// The lessons of markers A and B; none for the last stage.
List<StageLesson> lessonsOfStage(int stage);

/// Writes the lists of a child who has not played this book yet.
void beginStageProgress();

}  // namespace moxa
