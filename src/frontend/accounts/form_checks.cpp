#include "frontend/accounts/form_checks.h"

#include "engine/base/strings.h"

// No regular expression here: the standard library's matcher overflows the stack on a long text.

namespace moxa {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isWordCharacter(const std::string& c) {
  const bool isAccentedLetter = c.size() == 2 && c >= "À" && c != "×" && c != "÷";
  return isAccentedLetter || isAsciiLetter(c[0]) || isAllDigits(c) || c == "_" || c == "-";
}

bool isWord(const std::string& text) { return !text.empty() && std::ranges::all_of(characters(text), isWordCharacter); }

bool isBetween(const std::string& text, int least, int most) {
  const auto number = parseInt(text);
  return number && *number >= least && *number <= most;
}

bool isMailbox(const std::string& text) {
  return std::ranges::all_of(split(text, '.'), isWord) && (characters(text).count() > 1 || isAsciiLetter(text[0]));
}

bool isHost(const std::string& text) {
  auto names = split(text, '.');
  const auto isByte = [](const std::string& n) { return n.size() <= 3 && isAllDigits(n) && isBetween(n, 0, 255); };
  if (names.count() == 4 && std::ranges::all_of(names, isByte)) return true;

  const std::string last = names.back();
  names.pop_back();
  const auto isName = [](const std::string& name) {
    return name.size() >= 2 && isAsciiLetter(name[0]) && isWord(name);
  };
  return !names.empty() && std::ranges::all_of(names, isName) && last.size() >= 2 && last.size() <= 4 &&
         std::ranges::all_of(last, isAsciiLetter);
}

}  // namespace

bool isEmailAddress(const std::string& text) {
  const auto halves = split(text, '@');
  return halves.count() == 2 && isMailbox(halves[0]) && isHost(halves[1]);
}

bool isBirthDate(const std::string& text) {
  const auto part = split(text, '/');
  return part.count() == 3 && isBetween(part[0], 1, 31) && isBetween(part[1], 1, 12) && part[2].size() == 4 &&
         isBetween(part[2], 1900, 2030);
}

}  // namespace moxa
