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

Prefs::Value joinStoredKey(const std::string& key, const Prefs::Value& stored, const Prefs::Value& written) {
  const auto* storedText = std::get_if<std::string>(&stored);
  const auto* writtenText = std::get_if<std::string>(&written);
  if (keys::isResultList(key) && storedText && writtenText) return *storedText + *writtenText;
  const auto* storedNumber = std::get_if<int>(&stored);
  const auto* writtenNumber = std::get_if<int>(&written);
  if (keys::isCompletion(key) && storedNumber && writtenNumber) return std::max(*storedNumber, *writtenNumber);
  return written;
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
