#include "core/results.h"

namespace moxa {

std::string ResultRecord::text() const {
  return fmt::format("*{}|{}|{}|{}|{}|{}", book, lesson, points, date, start, end);
}

List<ResultRecord> ResultQueue::records() const {
  constexpr int kFields = 6;
  List<ResultRecord> records;
  for (const std::string& item : split(key_.get(), '*')) {
    const auto field = split(item, '|');
    if (field.count() < kFields) continue;
    const auto book = parseInt(field[0]);
    const auto lesson = parseInt(field[1]);
    const auto points = parseInt(field[2]);
    if (book && lesson && points) records.push_back({*book, *lesson, *points, field[3], field[4], field[5]});
  }
  return records;
}

void ResultQueue::remove(const ResultRecord& record) const {
  List<ResultRecord> rest = records();
  if (const int index = rest.indexOf(record); index >= 0) rest.erase(rest.begin() + index);
  key_.set("");
  for (const ResultRecord& kept : rest) append(kept);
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
