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
/// Of full marks: `right` of `all`.
inline constexpr int scoreOf(int right, int all) { return right * kFullMarks / all; }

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
/// Each is uploaded in two requests, its points and then its work report. Which records are waiting only for their
/// report is kept beside the queue, so that no request that the platform has answered goes out again. Records that read
/// the same stand for visits that cannot be told apart: they are counted, not named.
class ResultQueue {
 public:
  explicit ResultQueue(LessonKind kind)
      : key_(keys::resultQueue(kind)), pointsAnswered_(keys::resultPointsAnswered(kind)) {}

  /// Oldest first. What is not a whole record is passed over.
  List<ResultRecord> records() const;
  void append(const ResultRecord& record) const { key_.set(key_.get() + record.text()); }
  /// Leaves the other records, also those appended meanwhile.
  void remove(const ResultRecord& record) const;

  /// Whether one of the records that read like this one has its points on the platform.
  bool hasPointsAnswered(const ResultRecord& record) const { return recordsIn(pointsAnswered_).contains(record); }
  void notePointsAnswered(const ResultRecord& record) const {
    pointsAnswered_.set(pointsAnswered_.get() + record.text());
  }

 private:
  static List<ResultRecord> recordsIn(const TextKey& key);
  /// Takes out the oldest record that reads like this one, if there is one.
  static void removeFrom(const TextKey& key, const ResultRecord& record);

  TextKey key_;
  TextKey pointsAnswered_;
};

/// Joins a key that the game wrote before it could read the stored keys with its stored value, by the key's rule.
Prefs::Value joinStoredKey(const std::string& key, const Prefs::Value& stored, const Prefs::Value& written);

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
