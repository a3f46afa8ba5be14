#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace moxa {

/// The saved keys. A key that is missing, or holds another type, reads as 0 or empty text.
///
/// What one frame writes reaches the disk as a whole or not at all.
class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  /// A damaged file is set aside. If no file can be had, the keys live in memory until one can.
  explicit Prefs(std::filesystem::path file);
  ~Prefs();

  bool has(const std::string& key) const { return values_.contains(key); }
  template <class T>
  T get(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }
  const std::map<std::string, Value>& all() const { return values_; }

  void set(const std::string& key, Value value);
  void eraseAll();

  /// Writes what changed. After a failure the changes are kept for the next call.
  bool commit();

 private:
  class Database;

  void open();
  void complain(const std::exception& failure);

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;
  bool failing_ = false;
};

Prefs& prefs();

}  // namespace moxa
