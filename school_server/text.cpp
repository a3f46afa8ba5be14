/*
 * Splits, converts and checks text byte by byte, independent of the locale, and reports unfit
 * input through the return value.
 */
#include "school_server/text.h"

#include <bit>
#include <charconv>

namespace school {

// The pieces are views into the caller's text and must not outlive it. An empty text gives one
// empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> toNumber(std::string_view text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // from_chars accepts a minus sign, so "-0" has to be ruled out separately.
  if (error != std::errc{} || end != last || text.starts_with('-')) return std::nullopt;
  return value;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

bool isPrintable(std::string_view text) {
  int owed = 0;  // Continuation bytes that the current character still needs.
  for (const unsigned char byte : text) {
    // 0 for ASCII, 1 for a continuation byte, and 2 to 4 for the first byte of a character that
    // long. A three-byte character takes `owed` through 2, 1 and 0.
    const int ones = std::countl_one(byte);
    if (byte < ' ' || byte == 0x7f || ones > 4 || (ones == 1) != (owed > 0)) return false;
    if (ones > 0) owed = ones == 1 ? owed - 1 : ones - 1;
  }
  return owed == 0;
}

bool fitsInAnswer(std::string_view text) { return isPrintable(text) && text.find('<') == std::string_view::npos; }

bool fitsInField(std::string_view text) {
  constexpr std::size_t kLongestField = 255;
  return text.size() <= kLongestField && fitsInAnswer(text) && text.find_first_of("*|") == std::string_view::npos;
}

}  // namespace school
