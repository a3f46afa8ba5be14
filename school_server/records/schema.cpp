/*
 * Creates the tables in an empty database, or rebuilds the one table that has an older form, and
 * tells the caller whether there is demo data to load. Neither path opens a transaction, so the
 * caller has to supply one if a failure halfway is to leave nothing behind.
 */
#include "school_server/records/schema.h"

namespace school {
namespace {

/// Reports filed before they had a day keep an empty one.
void giveWorkReportsADay(Database& database) {
  // The column itself marks the new form, so a later start finds it and changes nothing.
  if (database.first("SELECT 1 FROM pragma_table_info('work_reports') WHERE name = 'received'")) return;
  // SQLite cannot alter a UNIQUE constraint in place, so the rows are copied to a new table that
  // takes over the name. Ids are copied too, which keeps the order in which reports are listed.
  // The SELECT fills columns by position and must follow the order of the new table.
  database.runScript(R"(
    CREATE TABLE work_reports_by_day (
      id INTEGER PRIMARY KEY,
      person INTEGER NOT NULL REFERENCES accounts,
      work TEXT, book TEXT, lesson TEXT, score TEXT, started TEXT, ended TEXT, received TEXT NOT NULL,
      UNIQUE (person, work, book, lesson, score, started, ended, received));
    INSERT INTO work_reports_by_day SELECT id, person, work, book, lesson, score, started, ended, '' FROM work_reports;
    DROP TABLE work_reports;
    ALTER TABLE work_reports_by_day RENAME TO work_reports;
  )");
}

}  // namespace

bool createTablesIfNew(Database& database) {
  // The database file exists as soon as it is opened, so only the lack of any schema entry shows
  // that it is new.
  if (database.first("SELECT 1 FROM sqlite_schema")) {
    giveWorkReportsADay(database);
    return false;
  }
  // With five digits the build would stop here until the range in the SQL became 10000 to 99999.
  // Databases that already exist would keep the old check.
  static_assert(kStudentCodeDigits == 4, "the check on people.id says the same");
  // Runs for an empty database only, so a change to a table here needs its own upgrade step for
  // existing ones. Two constraints carry logic: the key of results lets keepBest find earlier
  // points, and the UNIQUE of work_reports lets file drop repeats. The definition of work_reports
  // must agree with the one in giveWorkReportsADay.
  database.runScript(R"(
    CREATE TABLE levels (level INTEGER PRIMARY KEY, points_to_leave INTEGER NOT NULL);
    CREATE TABLE schools (id INTEGER PRIMARY KEY, name TEXT NOT NULL, category INTEGER NOT NULL);
    CREATE TABLE classes (id INTEGER PRIMARY KEY, name TEXT NOT NULL, school INTEGER NOT NULL REFERENCES schools);

    -- Everybody whom a school has enrolled. The enrolment code is used once the person has an account.
    CREATE TABLE people (
      id INTEGER PRIMARY KEY CHECK (id BETWEEN 1000 AND 9999),
      enrolment TEXT NOT NULL UNIQUE COLLATE NOCASE,
      name TEXT NOT NULL,
      email TEXT NOT NULL COLLATE NOCASE,
      teacher INTEGER NOT NULL,
      school INTEGER NOT NULL REFERENCES schools);
    CREATE TABLE members (
      class INTEGER REFERENCES classes, person INTEGER REFERENCES people, PRIMARY KEY (class, person)) WITHOUT ROWID;

    CREATE TABLE accounts (
      person INTEGER PRIMARY KEY REFERENCES people,
      user TEXT NOT NULL UNIQUE COLLATE NOCASE,
      password_hash TEXT NOT NULL,
      recovery_hash TEXT,
      email TEXT NOT NULL COLLATE NOCASE,
      birth_date TEXT NOT NULL,
      sex INTEGER NOT NULL,
      english_level INTEGER NOT NULL,
      shares INTEGER NOT NULL);
    CREATE TABLE avatars (
      id INTEGER PRIMARY KEY,
      person INTEGER NOT NULL UNIQUE REFERENCES accounts,
      name TEXT NOT NULL UNIQUE COLLATE NOCASE,
      class INTEGER NOT NULL);

    CREATE TABLE texts (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE results (
      person INTEGER REFERENCES accounts, book INTEGER, challenge INTEGER, lesson INTEGER, points INTEGER NOT NULL,
      PRIMARY KEY (person, book, challenge, lesson)) WITHOUT ROWID;
    -- The day on which a report was received: the request carries none.
    CREATE TABLE work_reports (
      id INTEGER PRIMARY KEY,
      person INTEGER NOT NULL REFERENCES accounts,
      work TEXT, book TEXT, lesson TEXT, score TEXT, started TEXT, ended TEXT, received TEXT NOT NULL,
      UNIQUE (person, work, book, lesson, score, started, ended, received));
  )");
  return true;
}

}  // namespace school
