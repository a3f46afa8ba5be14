#pragma once

#include <filesystem>
#include <functional>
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

  /// Joins a key that was written before the stored keys could be read with its stored value.
  using Join = std::function<Value(const std::string& key, const Value& stored, const Value& written)>;

  /// A damaged file is set aside. If no file can be had, the keys live in memory until one can; the stored keys are
  /// read before anything is written over them.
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

  /// Writes what changed. After a failure the changes are kept for the next call, and until one succeeds a call with
  /// nothing to write makes a small write of its own, so that the store finds out when the device has room again.
  bool commit();
  bool hasChanges() const { return !changed_.empty(); }
  /// The device had no room for the last write, or for opening the file.
  bool lacksRoom() const { return lacksRoom_; }

  /// Without one, what was written before the stored keys could be read wins over them.
  void joinWith(Join join) { join_ = std::move(join); }

 private:
  class Database;

  void open();
  std::unique_ptr<Database> connect();
  void takeStored(std::map<std::string, Value> stored);
  void complain(const std::exception& failure);

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;
  Join join_;
  bool hasRead_ = false;
  bool failing_ = false;
  bool lacksRoom_ = false;
};

Prefs& prefs();

}  // namespace moxa
