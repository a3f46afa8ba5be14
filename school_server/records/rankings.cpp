/*
 * Ranks pupils by the sum of their points with one query for the whole country, a school or a
 * class. Each public ranking fills in one field of a Scope and leaves the others at kAny, which
 * the query reads as no limit. The rows arrive ordered and placed, and the loop after the query
 * only decides which of them are shown.
 */
#include "school_server/records/rankings.h"

namespace school {
namespace {

constexpr std::size_t kLeadersShown = 50;
// Must never equal a real id or category. As the asker in ofClass it matches nobody.
constexpr int kAny = -1;

struct Scope {
  int category = kAny;
  int school = kAny;
  int classId = kAny;
};

std::vector<Standing> standings(Database& database, const Scope& scope, Rankings::Book book, int asker) {
  // A test such as ?2 IN (?1, category) holds when ?2 is kAny or equals the row's category. The
  // outer WHERE applies before rank(), so places count only the pupils it lets through: 90, 90 and
  // 70 points give places 1, 1 and 3.
  const auto rows = database.run(R"(
    WITH pupils AS (
      SELECT people.id, people.name, schools.name AS school_name, shares,
        (SELECT coalesce(sum(points), 0) FROM results WHERE person = people.id AND ?5 IN (?1, book)) AS points
      FROM accounts JOIN people ON people.id = accounts.person JOIN schools ON schools.id = people.school
      WHERE NOT teacher AND ?2 IN (?1, category) AND ?3 IN (?1, people.school)
        AND (?4 = ?1 OR people.id IN (SELECT person FROM members WHERE class = ?4)))
    SELECT id, name, school_name, points, rank() OVER (ORDER BY points DESC) FROM pupils
    WHERE ?4 <> ?1 OR id = ?6 OR (shares AND points > 0)
    ORDER BY points DESC, name)",
                                 {kAny, scope.category, scope.school, scope.classId, book.value_or(kAny), asker});

  std::vector<Standing> shown;
  for (const Database::Row& row : rows) {
    // The loop runs on past fifty rows to find the asker, who keeps the real place, say 73. A
    // class is never cut short.
    if (shown.size() < kLeadersShown || scope.classId != kAny || row.number(0) == asker) {
      shown.push_back({.student = row.number(0),
                       .name = row[1],
                       .school = row[2],
                       .points = row.number(3),
                       .place = row.number(4)});
    }
  }
  return shown;
}

}  // namespace

std::vector<Standing> Rankings::national(int category, Book book, int asker) {
  return standings(database_, {.category = category}, book, asker);
}

std::vector<Standing> Rankings::ofSchool(int school, Book book, int asker) {
  return standings(database_, {.school = school}, book, asker);
}

std::vector<Standing> Rankings::ofClass(int classId, Book book) {
  return standings(database_, {.classId = classId}, book, kAny);
}

std::string Rankings::className(int classId) {
  const auto row = database_.first("SELECT name FROM classes WHERE id = ?", {classId});
  return row ? row->front() : "";
}

std::vector<SchoolClass> Rankings::classesOf(int person, bool teaching) {
  // The role must match too: a teacher asked for with teaching false gets no classes.
  const auto rows = database_.run(R"(
    SELECT classes.id, classes.name FROM members JOIN classes ON classes.id = class JOIN people ON people.id = person
    WHERE person = ? AND teacher = ? ORDER BY classes.id)",
                                  {person, teaching});
  std::vector<SchoolClass> classes;
  classes.reserve(rows.size());
  for (const Database::Row& row : rows) classes.push_back({.id = row.number(0), .name = row[1]});
  return classes;
}

}  // namespace school
