/*
 * Cuts, joins, searches and converts texts as plain bytes. Only toUpper and characters look at
 * UTF-8 sequences.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <utility>

namespace moxa {

List<std::string> split(std::string_view text, char separator) {
  List<std::string> items;
  // Neighbouring separators give empty items, and so does one at the end: "a,,b" becomes "a", ""
  // and "b".
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    items.emplace_back(text.substr(0, end));
  }
  items.emplace_back(text);
  return items;
}

std::string join(const List<std::string>& items, std::string_view separator) {
  std::string text;
  for (int i = 0; i < items.count(); ++i) {
    if (i > 0) text += separator;
    text += items[i];
  }
  return text;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end. An
  // empty search text would match at every place, hence the test.
  for (size_t at = 0; !what.empty() && (at = text.find(what, at)) != std::string::npos; at += with.size()) {
    text.replace(at, what.size(), with);
  }
  return text;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::optional<int> parseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
  int value = 0;
  const auto read = std::from_chars(text.data() + first, end, value);
  // Reading must stop exactly at the last character that is not blank: " 42 " gives 42, but "4 2"
  // is refused. So is "+5", as from_chars takes a minus sign only.
  if (read.ec != std::errc{} || read.ptr != end) return std::nullopt;
  return value;
}

bool isAllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string toUpper(std::string text) {
  // In UTF-8, the accented letters from à to þ lie as far from their capitals as a does from A. Among them is ÷.
  for (char previous = 0; char& c : text) {
    // In bytes, à is c3 a0 and À is c3 80, so the second byte drops by 32 just as a does to A, and
    // the text keeps its length.
    const bool isAccented = std::exchange(previous, c) == '\xc3' && c >= '\xa0' && c <= '\xbe' && c != '\xb7';
    if (isAccented || (c >= 'a' && c <= 'z')) c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string toLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

List<std::string> characters(std::string_view text) {
  List<std::string> found;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx belong to the character before them, so the two bytes of é make
    // one item. One at the very start has nothing to join and opens an item itself.
    const bool continues = (byte & 0xc0) == 0x80;
    if (!continues || found.empty()) found.emplace_back();
    found.back() += byte;
  }
  return found;
}

}  // namespace moxa
