#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace school {

/// One SQLite file, shared by all threads. A statement's text must be a constant: values can only be bound.
class Database {
 public:
  struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
  };
  using Values = std::initializer_list<std::variant<int, std::string_view>>;

  /// Every column as text; NULL reads as empty.
  struct Row : std::vector<std::string> {
    int number(std::size_t column) const { return std::stoi(at(column)); }
  };

  explicit Database(const std::filesystem::path& file);

  std::vector<Row> run(Sql statement, Values values = {});
  std::optional<Row> first(Sql statement, Values values = {});
  void runScript(Sql statements);

  /// Runs `work` with the other threads kept out, and undoes it if it throws. May be nested.
  void transaction(const std::function<void()>& work);

 private:
  void check(int result) const;

  std::recursive_mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace school
