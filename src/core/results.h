#pragma once

#include <optional>

#include "core/keys.h"
#include "engine/engine.h"

namespace moxa {

inline bool isLessonDone(LessonKind kind, int lesson) {
  constexpr int kHighestFail = 6;
  return keys::completion(kind, lesson).get() > kHighestFail;
}

/// The points of a won lesson.
inline constexpr int kFullMarks = 100;
/// From here a lesson counts as done: 7 right of 10.
inline constexpr int kPassMark = 70;

/// One visit of a lesson, as it waits in a result queue: "*47|3|100|05/11/2024|14:03:12|14:09:55".
struct ResultRecord {
  int book = 0;
  int lesson = 0;
  int points = 0;
  std::string date;
  std::string start;
  std::string end;

  std::string text() const;
  bool operator==(const ResultRecord&) const = default;
};

/// The visits that the platform does not have yet, of the student and book chosen when this is made.
class ResultQueue {
 public:
  explicit ResultQueue(LessonKind kind) : key_(keys::resultQueue(kind)) {}

  /// Oldest first. What is not a whole record is passed over.
  List<ResultRecord> records() const;
  void append(const ResultRecord& record) const { key_.set(key_.get() + record.text()); }
  /// Leaves the other records, also those appended meanwhile.
  void remove(const ResultRecord& record) const;

 private:
  TextKey key_;
};

/// One stay in a lesson scene. The scene's recorder is one; the ends of lessons tell it that the child got there.
class LessonVisit : public Behaviour {
 public:
  bool finished = false;
  /// Of `kFullMarks`: how much of the lesson the child got right by its end. Only a game that can be lost lowers it.
  int score = kFullMarks;

  bool isLost() const { return finished && score < kPassMark; }
};

/// Call this at a lesson's own end, before its scene is unloaded. Otherwise the visit counts as abandoned.
void finishLessonVisit(int score = kFullMarks);
/// The same for a lesson whose scene outlasts this frame: the result is saved now, so that a kill cannot lose it.
void finishAndRecordLessonVisit();

}  // namespace moxa
