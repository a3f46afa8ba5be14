#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/list.h"

namespace moxa {

/// A fault in content/. The message begins with its file and line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a content file: a text, a list or a map. Asking it for what it is not throws a ContentError.
/// It remembers which keys were read, so that the bake can refuse a key that nothing knows.
class Entry {
 public:
  struct Node;

  static Entry load(const std::filesystem::path& file);
  static Entry parse(const std::string& yaml, const std::string& fileName);

  std::string text() const;
  int number() const;
  float real() const;
  bool flag() const;
  /// From "#3fbf63".
  Color color() const;
  /// From [x, y].
  Vec2 point() const;
  List<Entry> items() const;
  List<std::string> texts() const;
  bool isText() const;
  bool isList() const;

  bool has(const std::string& key) const;
  Entry operator[](const std::string& key) const;
  /// As [], but the key still counts as unread: for a check that looks over every lesson's keys.
  Entry peek(const std::string& key) const;
  List<std::string> keys() const;
  std::string textOr(const std::string& key, const std::string& otherwise) const;
  int numberOr(const std::string& key, int otherwise) const;

  /// "file:line".
  std::string place() const;
  [[noreturn]] void fail(const std::string& why) const;
  void rejectUnreadKeys() const;

 private:
  explicit Entry(std::shared_ptr<Node> node) : node_(std::move(node)) {}
  std::shared_ptr<Node> node_;
};

}  // namespace moxa
