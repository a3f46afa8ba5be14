/*
 * Stores avatars and works out their evolution and experience from the results table at each call,
 * so new results count without any update here. Most lookups go by the person's id, but experience
 * takes the avatar's own id.
 */
#include "school_server/records/avatars.h"

#include "school_server/text.h"

namespace school {

bool Avatars::isFree(std::string_view name) {
  return !name.empty() && fitsInField(name) && !database_.first("SELECT 1 FROM avatars WHERE name = ?", {name});
}

// The answer is read back from the table, not taken from the insert, so repeating a successful
// request gives true again.
bool Avatars::create(int student, std::string_view name, int avatarClass) {
  if (isFree(name)) {
    // Selecting from accounts makes this insert nothing for a person without an account.
    database_.run(R"(
      INSERT INTO avatars (person, name, class) SELECT person, ?2, ?3 FROM accounts WHERE person = ?1
      ON CONFLICT DO NOTHING)",
                  {student, name, avatarClass});
  }
  return database_.first("SELECT 1 FROM avatars WHERE person = ? AND name = ?", {student, name}).has_value();
}

// Evolution is the number of levels whose threshold is reached: with thresholds of 100 and 300,
// 150 points give 1. Without results the sum is NULL, no comparison holds and the count is 0.
std::optional<Avatar> Avatars::of(int student) {
  const auto row = database_.first(R"(
    SELECT id, name, class,
      (SELECT count(*) FROM levels WHERE points_to_leave <= (SELECT sum(points) FROM results WHERE person = ?1))
    FROM avatars WHERE person = ?1)",
                                   {student});
  if (!row) return std::nullopt;
  return Avatar{.id = row->number(0), .name = row->at(1), .avatarClass = row->number(2), .evolution = row->number(3)};
}

// The LEFT JOIN keeps an avatar without results, for which both sums are 0. GROUP BY makes an
// unknown id give no row, where a bare sum would give one row of NULLs.
std::optional<Experience> Avatars::experience(int avatar) {
  const auto row = database_.first(R"(
    SELECT sum(iif(challenge, points, 0)), sum(iif(NOT challenge, points, 0))
    FROM avatars LEFT JOIN results USING (person) WHERE id = ? GROUP BY id)",
                                   {avatar});
  if (!row) return std::nullopt;
  return Experience{.challenge = row->number(0), .dictation = row->number(1)};
}

std::optional<int> Avatars::pointsToLeave(int level) {
  const auto row = database_.first("SELECT points_to_leave FROM levels WHERE level = ?", {level});
  if (!row) return std::nullopt;
  return row->number(0);
}

}  // namespace school
