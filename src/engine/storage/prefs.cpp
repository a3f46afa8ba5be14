#include "engine/storage/prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/base/log.h"

namespace moxa {
namespace {

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct NoRoom : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void setAside(const std::filesystem::path& file) {
  std::string aside;
  for (int n = 1; std::filesystem::exists(aside = fmt::format("{}.damaged-{}", file.string(), n));) ++n;
  std::filesystem::rename(file, aside);
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code absent;
    std::filesystem::rename(file.string() + companion, aside + companion, absent);
  }
  logError("the saved data was damaged; it is kept as {}, and the game goes on with what could be read", aside);
}

}  // namespace

class Prefs::Database {
 public:
  /// Alone, the connection keeps the index of the write-ahead log in its own memory instead of in a file beside the
  /// store, and holds the store until it closes.
  enum class Sharing { shared, alone };

  Database(const std::filesystem::path& file, Sharing sharing) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    db_.reset(opened);
    check(result);
    if (sharing == Sharing::alone) execute("PRAGMA locking_mode=EXCLUSIVE");
    execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  std::map<std::string, Value> read() {
    std::map<std::string, Value> values;
    const Statement select = prepare("SELECT key, value FROM prefs");
    sqlite3_stmt* row = select.get();
    while (check(sqlite3_step(row)) == SQLITE_ROW) {
      Value& value = values[text(row, 0)];
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
          value = sqlite3_column_int(row, 1);
          break;
        case SQLITE_FLOAT:
          value = static_cast<float>(sqlite3_column_double(row, 1));
          break;
        default:
          value = text(row, 1);
      }
    }
    return values;
  }

  /// Some damage lets every row be read, and shows only when one is written.
  void verify() {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    check(sqlite3_step(verdict.get()));
    if (text(verdict.get(), 0) != "ok") throw Damaged{text(verdict.get(), 0)};
    const bool headerForbidsWriting =
        sqlite3_db_readonly(db_.get(), "main") == 1 && access(sqlite3_db_filename(db_.get(), "main"), W_OK) == 0;
    if (headerForbidsWriting) throw Damaged{"unknown file format"};
  }

  /// On a failure the caller drops this connection, which rolls the transaction back.
  void write(const std::set<std::string>& keys, const std::map<std::string, Value>& values) {
    execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      const bool erased = found == values.end();
      const Statement change = prepare(erased ? "DELETE FROM prefs WHERE key=?" : "REPLACE INTO prefs VALUES(?, ?)");
      bind(change.get(), 1, key);
      if (!erased) std::visit([&](const auto& value) { bind(change.get(), 2, value); }, found->second);
      check(sqlite3_step(change.get()));
    }
    execute("COMMIT");
  }

  /// Writes the store's header again as it stands, which a device without room refuses as it would any other write.
  void rewriteHeader() {
    const Statement version = prepare("PRAGMA user_version");
    check(sqlite3_step(version.get()));
    const std::string again = fmt::format("PRAGMA user_version={}", sqlite3_column_int(version.get(), 0));
    execute("BEGIN IMMEDIATE");
    execute(again.c_str());
    execute("COMMIT");
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  static void bind(sqlite3_stmt* to, int place, int value) { sqlite3_bind_int(to, place, value); }
  static void bind(sqlite3_stmt* to, int place, float value) { sqlite3_bind_double(to, place, value); }
  static void bind(sqlite3_stmt* to, int place, const std::string& value) {
    sqlite3_bind_text(to, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  static std::string text(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
  }

  int check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are fixed, so a plain error means that the file's format or table is not what we wrote.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
      throw Damaged{sqlite3_errstr(result)};
    if (isForWantOfRoom(result)) throw NoRoom{sqlite3_errstr(result)};
    throw std::runtime_error{sqlite3_errstr(result)};
  }

  /// A full disk fails a write as such, but the growing of a file beside the store only as an error of input or output.
  bool isForWantOfRoom(int result) const {
    constexpr int kPrimary = 0xff;
    const int system = db_ ? sqlite3_system_errno(db_.get()) : 0;
    return result == SQLITE_FULL || ((result & kPrimary) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT));
  }

  void execute(const char* sql) { check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
  try {
    open();
  } catch (const std::exception& failure) {
    complain(failure);
  }
}

Prefs::~Prefs() { commit(); }

void Prefs::open() {
  std::filesystem::create_directories(file_.parent_path());
  try {
    database_ = connect();
    if (!hasRead_) takeStored(database_->read());
    database_->verify();
  } catch (const Damaged&) {
    database_.reset();
    setAside(file_);
    database_ = std::make_unique<Database>(file_, Database::Sharing::shared);
    hasRead_ = true;
    for (const auto& entry : values_) changed_.insert(entry.first);
  }
}

std::unique_ptr<Prefs::Database> Prefs::connect() {
  try {
    return std::make_unique<Database>(file_, Database::Sharing::shared);
  } catch (const Damaged&) {
    throw;
  } catch (const std::exception& failure) {
    // A full disk has no room for the shared index, but still lets the store be read: without what it holds, the
    // game would show a child who is logged in the log-in screen. The game is the store's only user.
    const std::exception_ptr first = std::current_exception();
    try {
      auto alone = std::make_unique<Database>(file_, Database::Sharing::alone);
      lacksRoom_ = lacksRoom_ || dynamic_cast<const NoRoom*>(&failure) != nullptr;
      return alone;
    } catch (const std::exception&) {
      std::rethrow_exception(first);
    }
  }
}

// Once read, the stored keys are what the game holds, and the game's own writes win over them. Before that, a key that
// the game wrote did not start from its stored value, and the two are joined.
void Prefs::takeStored(std::map<std::string, Value> stored) {
  for (auto& [key, value] : stored) {
    const auto written = values_.find(key);
    if (!changed_.contains(key)) {
      values_[key] = std::move(value);
    } else if (written != values_.end() && join_) {
      written->second = join_(key, value, written->second);
    }
  }
  hasRead_ = true;
}

void Prefs::complain(const std::exception& failure) {
  database_.reset();
  lacksRoom_ = dynamic_cast<const NoRoom*>(&failure) != nullptr;
  if (std::exchange(failing_, true)) return;
  logError("cannot save to {} ({}); the game goes on and will keep trying", file_.string(), failure.what());
}

void Prefs::set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[key] = std::move(value);
  changed_.insert(key);
}

void Prefs::eraseAll() {
  for (const auto& entry : std::exchange(values_, {})) changed_.insert(entry.first);
}

bool Prefs::commit() {
  const bool troubled = failing_ || lacksRoom_;
  if (changed_.empty() && !troubled) return true;
  try {
    if (!database_) open();
    if (changed_.empty()) {
      // With nothing to save, only a write tells whether the device has room again.
      database_->rewriteHeader();
    } else {
      database_->write(changed_, values_);
    }
    changed_.clear();
    failing_ = lacksRoom_ = false;
  } catch (const std::exception& failure) {
    complain(failure);
  }
  return !failing_;
}

}  // namespace moxa
