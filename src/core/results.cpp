/*
 * Keeps lesson results as text queues, settles what a key holds when both a stored and a newly
 * written value exist, and marks the visits in the loaded scenes as finished. A removal parses the
 * whole queue, drops one record and writes the rest back.
 */
#include "core/results.h"

namespace moxa {

// The "*" leads the record instead of separating two, so queues can be extended or joined by plain
// concatenation, as append and joinStoredKey do.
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
  // Without a match the key is left untouched. With one, it is rewritten from the parsed records
  // alone, so fragments that did not parse go too.
  if (index < 0) return;
  rest.erase(rest.begin() + index);
  std::string text;
  for (const ResultRecord& kept : rest) text += kept.text();
  key.set(text);
}

namespace {

// With "N" as unmarked, stored "S|N|S" and written "N|S" give "S|S|S": the shorter written list is
// first padded to "N|S|N", then its unmarked items take the stored ones.
std::string joinMarked(const std::string& stored, const std::string& written, std::string_view unmarked) {
  const auto isMarked = [&](const std::string& item) { return !item.empty() && item != unmarked; };
  const List<std::string> old = split(stored, '|');
  List<std::string> items = split(written, '|');
  if (items.count() < old.count()) items.resize(old.count(), std::string{unmarked});
  for (const int i : numbers(old.count())) {
    if (!isMarked(items[i])) items[i] = old[i];
  }
  return join(items, "|");
}

}  // namespace

// A rule applies only if both values have the type it needs; otherwise the written one stands.
// Stored 30 and written 5 give 35 when added, 30 when higher.
Prefs::Value joinStoredKey(const std::string& key, const Prefs::Value& stored, const Prefs::Value& written) {
  const keys::JoinRule rule = keys::joinRuleOf(key);
  if (const auto* storedText = std::get_if<std::string>(&stored)) {
    const auto* writtenText = std::get_if<std::string>(&written);
    if (writtenText && rule.how == keys::Joining::appended) return *storedText + *writtenText;
    if (writtenText && rule.how == keys::Joining::marked) return joinMarked(*storedText, *writtenText, rule.unmarked);
  }
  const auto* storedNumber = std::get_if<int>(&stored);
  const auto* writtenNumber = std::get_if<int>(&written);
  if (storedNumber && writtenNumber && rule.how == keys::Joining::higher)
    return std::max(*storedNumber, *writtenNumber);
  if (storedNumber && writtenNumber && rule.how == keys::Joining::added) return *storedNumber + *writtenNumber;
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
  // The visits must be marked before this, since destroying them ends them now and not when the
  // scene unloads.
  for (const auto& visit : findAll<LessonVisit>()) visit->destroy();
}

}  // namespace moxa
