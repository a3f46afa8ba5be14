#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace school {

/// The decoded path and parameters of a request. Whatever is malformed, missing or unfit throws a Refusal.
class Target {
 public:
  explicit Target(std::string_view raw);

  const std::string& path() const { return path_; }
  bool has(const std::string& name) const { return parameters_.contains(name); }

  /// Any printable text.
  const std::string& text(const std::string& name) const;
  /// A text that can safely come back as one field of an answer.
  const std::string& field(const std::string& name) const;
  int number(const std::string& name, int lowest = 0, int highest = std::numeric_limits<int>::max()) const;
  /// A number between single quotes.
  int quotedNumber(const std::string& name) const;

 private:
  std::string path_;
  std::map<std::string, std::string> parameters_;
};

}  // namespace school
