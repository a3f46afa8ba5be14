/*
 * Keeps what the game uploads in three tables: texts under their keys, the best points of each
 * lesson, and work reports. A result's text and points are written together, and fetch joins the
 * two again when the key is that of a completion list. Values are tested before they are written,
 * and a Refusal tells the client why one was turned down.
 */
#include "school_server/records/progress.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

#include "school_server/records/schema.h"
#include "school_server/refusal.h"
#include "school_server/text.h"

namespace school {
namespace {

// Far above anything in the books; they keep lists short and sums in range.
constexpr int kHighestBook = 999;
constexpr int kHighestLesson = 999;
// A lesson's points are what the child got right out of 100, and its report's score is the same number.
constexpr int kMostPoints = 100;
// A lesson is done from 7 right of 10. The game reads any value above 6 as done, so points below stay off the list.
constexpr int kPassMark = 70;

// In "471234CHALLENGE_Comp" the digits end at position 6: the last four, 1234, are the student and
// what precedes them, 47, is the book. Four digits or fewer leave no room for a book, so such a
// key is treated as an ordinary text.
std::optional<Track> completionListNamed(std::string_view key) {
  const auto digits = key.find_first_not_of("0123456789");
  if (digits == std::string_view::npos || digits <= kStudentCodeDigits) return std::nullopt;
  const bool challenge = key.substr(digits) == "CHALLENGE_Comp";
  if (!challenge && key.substr(digits) != "DICTATION_Comp") return std::nullopt;
  const auto book = toNumber(key.substr(0, digits - kStudentCodeDigits));
  const auto student = toNumber(key.substr(digits - kStudentCodeDigits, kStudentCodeDigits));
  if (!book || !student) return std::nullopt;
  return Track{.student = *student, .book = *book, .challenge = challenge};
}

/// Reads "10,0,7,".
std::vector<int> itemsOf(std::string_view list) {
  auto pieces = split(list, ',');
  // The closing comma leaves an empty last piece. A list that was never stored reaches this point
  // as an empty text and must give no items.
  if (pieces.back().empty()) pieces.pop_back();
  std::vector<int> items;
  for (const std::string_view piece : pieces) {
    const auto item = toNumber(piece);
    if (!item) throw Refusal("a completion list holds only numbers");
    items.push_back(*item);
  }
  return items;
}

// The inverse of itemsOf: 10, 0, 7 gives "10,0,7,", and no items give an empty text, not a lone
// comma.
std::string listOf(const std::vector<int>& items) {
  return items.empty() ? "" : fmt::format("{},", fmt::join(items, ","));
}

/// Of "85 %" or "85%": the game writes a challenge's score with the space and a dictation's without.
std::optional<int> percentIn(std::string_view score) {
  if (!score.ends_with('%')) return std::nullopt;
  score.remove_suffix(1);
  if (score.ends_with(' ')) score.remove_suffix(1);
  return toNumber(score);
}

std::string localDate() { return fmt::format("{:%F}", fmt::localtime(std::time(nullptr))); }

}  // namespace

Progress::Progress(Database& database, Today today)
    : database_(database), today_(today ? std::move(today) : localDate) {}

void Progress::store(std::string_view key, std::string_view text) {
  if (key.empty() || !fitsInAnswer(text)) throw Refusal("this text cannot be stored");
  // A completion list is parsed before it is stored, because fetch parses it again and would
  // otherwise refuse every later request for that key.
  const std::string checked = completionListNamed(key) ? listOf(itemsOf(text)) : std::string(text);
  database_.run("REPLACE INTO texts (key, text) VALUES (?, ?)", {key, checked});
}

void Progress::storeResult(std::string_view key, std::string_view text, bool challenge, int points) {
  const auto pieces = split(key, '_');
  // Does not check the index, so it may be called only after the test for four pieces.
  const auto numberAt = [&](std::size_t index) {
    const auto number = toNumber(pieces[index]);
    if (!number) throw Refusal("the key names no lesson");
    return *number;
  };
  if (pieces.size() != 4 || pieces[0] != (challenge ? "cha" : "dic")) throw Refusal("the key does not suit the points");
  // Both writes or neither: if store refuses the text, the points just kept are undone too.
  database_.transaction([&] {
    keepBest({.student = numberAt(1), .book = numberAt(2), .challenge = challenge}, numberAt(3), points);
    store(key, text);
  });
}

void Progress::keepBest(const Track& track, int lesson, int points) {
  if (track.book > kHighestBook || lesson > kHighestLesson || points > kMostPoints) throw Refusal("impossible result");
  // Asked first, so that an unknown student gets a Refusal and not a foreign key error, which
  // would reach the client as a server fault.
  requireAccount(track.student);
  // A conflict means the lesson already has points, and the higher number stays: 80 on file and 60
  // uploaded leaves 80.
  database_.run(R"(
    INSERT INTO results (person, book, challenge, lesson, points) VALUES (?, ?, ?, ?, ?)
    ON CONFLICT DO UPDATE SET points = max(points, excluded.points))",
                {track.student, track.book, track.challenge, lesson, points});
}

std::string Progress::fetch(std::string_view key) {
  const auto stored = database_.first("SELECT text FROM texts WHERE key = ?", {key});
  std::string text = stored ? stored->front() : "";
  const auto track = completionListNamed(key);
  if (!track) return text;

  // The merge is made anew for each request and is not written back, so the stored list stays as
  // the game sent it.
  std::vector<int> items = itemsOf(text);
  const auto results =
      database_.run("SELECT lesson, points FROM results WHERE person = ? AND book = ? AND challenge = ?",
                    {track->student, track->book, track->challenge});
  for (const Database::Row& result : results) {
    const std::size_t lesson = result.number(0);
    if (result.number(1) < kPassMark) continue;
    // Item n belongs to lesson n, counted from 0. With 10,0,7 stored and 85 points in lesson 5,
    // the list grows to six items and becomes 10,0,7,0,0,85. The limit on lessons in keepBest
    // bounds this growth.
    if (lesson >= items.size()) items.resize(lesson + 1);
    items[lesson] = std::max(items[lesson], result.number(1));
  }
  return listOf(items);
}

void Progress::file(int student, const WorkReport& report) {
  const auto score = percentIn(report.score);
  // The number is only tested here; the score is stored as the text that came.
  if (!score || *score > kMostPoints) throw Refusal("impossible score");
  requireAccount(student);
  // The conflict is with the table's UNIQUE over all these columns, the day included.
  database_.run(R"(
    INSERT INTO work_reports (person, work, book, lesson, score, started, ended, received)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING)",
                {student, report.work, report.book, report.lesson, report.score, report.start, report.end, today_()});
}

std::vector<WorkReport> Progress::reports(int student) {
  const auto rows = database_.run(
      "SELECT work, book, lesson, score, started, ended FROM work_reports WHERE person = ? ORDER BY id", {student});
  std::vector<WorkReport> found;
  found.reserve(rows.size());
  // Filled by position, so the columns selected must keep the order of WorkReport's members.
  for (const Database::Row& row : rows) found.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
  return found;
}

void Progress::requireAccount(int student) {
  if (!database_.first("SELECT 1 FROM accounts WHERE person = ?", {student})) throw Refusal("unknown student");
}

}  // namespace school
