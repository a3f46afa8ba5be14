/*
 * Runs SQL over a single SQLite connection that all threads share. run prepares, binds, steps and
 * copies the rows out under the lock, so that nothing SQLite owns outlives the call; first is
 * built on it. The mutex is recursive because transaction holds it while the work calls run or
 * runScript on the same thread.
 */
#include "school_server/records/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace school {
namespace {

constexpr int kBusyWaitMilliseconds = 5000;

int bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must outlive the
// statement. They do in run: the caller's arguments, temporaries included, live until run has
// returned and the statement is finalized.
int bind(sqlite3_stmt* statement, int index, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
  return sqlite3_bind_text(statement, index, text, static_cast<int>(value.size()), SQLITE_STATIC);
}

// SQLite's text pointer dies with the next step, hence the copies.
Database::Row currentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "");
  }
  return row;
}

/// Children's names, birth dates, e-mails and password hashes: for the server's own user alone. SQLite gives its
/// journal files the database's permissions, so making the database private first makes them private too.
void makePrivate(const std::filesystem::path& file) {
  // The mode counts only for a file created here; one that exists already is narrowed by the loop
  // below.
  const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (made < 0 || close(made) != 0) throw std::runtime_error(fmt::format("cannot create {}", file.string()));
  using std::filesystem::perms;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path kin = file.string() + suffix;
    std::error_code missing;
    if (exists(kin, missing))
      permissions(kin, perms::group_all | perms::others_all, std::filesystem::perm_options::remove);
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  makePrivate(file);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the result is looked at, because a failed open usually still hands back a
  // connection that must be closed.
  connection_.reset(opened);
  if (result != SQLITE_OK)
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
  sqlite3_busy_timeout(opened, kBusyWaitMilliseconds);
  // SQLite enforces REFERENCES only when foreign_keys is on, and that is a setting of the
  // connection, not of the file.
  runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::run(Sql statement, Values values) {
  const std::scoped_lock lock(mutex_);
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), statement.text, -1, &prepared, nullptr));
  // Declared after the lock, so the statement is finalized before the lock is released, also when
  // a bind throws.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);

  int index = 0;
  for (const auto& value : values) {
    check(std::visit([&](auto held) { return school::bind(prepared, ++index, held); }, value));
  }
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(currentRow(prepared));
  check(result);
  return rows;
}

std::optional<Database::Row> Database::first(Sql statement, Values values) {
  auto rows = run(statement, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::runScript(Sql statements) {
  const std::scoped_lock lock(mutex_);
  check(sqlite3_exec(connection_.get(), statements.text, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
  const std::scoped_lock lock(mutex_);
  runScript("SAVEPOINT work");
  try {
    work();
    // Inside the try, so that a failed commit is rolled back as well. Savepoints of one name nest:
    // an inner failure that the outer work catches undoes the inner part alone.
    runScript("RELEASE work");
  } catch (...) {
    // Unchecked: after a full disk SQLite has rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
    throw;
  }
}

// The message belongs to the connection's latest call, so check must come straight after that
// call, with the lock still held.
void Database::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(
      fmt::format("{}: {}", sqlite3_db_filename(connection_.get(), "main"), sqlite3_errmsg(connection_.get())));
}

}  // namespace school
