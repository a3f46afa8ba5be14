#include "core/results.h"

namespace moxa {

std::string ResultRecord::text() const {
  return fmt::format("*{}|{}|{}|{}|{}|{}", book, lesson, points, date, start, end);
}

List<ResultRecord> ResultQueue::records() const { return recordsIn(key_); }

// Both in one frame, and so saved together: a record never leaves the queue with its points still noted.
void ResultQueue::remove(const ResultRecord& record) const {
  removeFrom(key_, record);
  removeFrom(pointsAnswered_, record);
}

List<ResultRecord> ResultQueue::recordsIn(const TextKey& key) {
  constexpr int kFields = 6;
  List<ResultRecord> records;
  for (const std::string& item : split(key.get(), '*')) {
    const auto field = split(item, '|');
    if (field.count() < kFields) continue;
    const auto book = parseInt(field[0]);
    const auto lesson = parseInt(field[1]);
    const auto points = parseInt(field[2]);
    if (book && lesson && points) records.push_back({*book, *lesson, *points, field[3], field[4], field[5]});
  }
  return records;
}

void ResultQueue::removeFrom(const TextKey& key, const ResultRecord& record) {
  List<ResultRecord> rest = recordsIn(key);
  const int index = rest.indexOf(record);
  if (index < 0) return;
  rest.erase(rest.begin() + index);
  std::string text;
  for (const ResultRecord& kept : rest) text += kept.text();
  key.set(text);
}

void finishLessonVisit(int score) {
  for (const auto& visit : findAll<LessonVisit>()) {
    visit->finished = true;
    visit->score = score;
  }
}

void finishAndRecordLessonVisit() {
  finishLessonVisit();
  for (const auto& visit : findAll<LessonVisit>()) visit->destroy();
}

}  // namespace moxa
