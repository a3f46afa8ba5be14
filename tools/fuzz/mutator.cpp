/*
 * Damages a text with a few random edits in a row, each made on what the one before left, and then
 * cuts it to a greatest length. The choices come from the public random source, so other draws
 * from it change the texts that follow.
 */
#include "fuzz/mutator.h"

namespace moxa {
namespace {

constexpr int kMostChanges = 4;
constexpr int kMostRepeats = 200;
constexpr size_t kLongestText = 100'000;
constexpr const char* kSeparators = "*|,<>&=_";

const List<std::string> kAwkward{"",  "0",  "-1", "99",  "2147483647", "-2147483648", "4294967296", "1e9",
                                 "*", "|",  ",",  "<",   "&",          "%",           "%00",        "'",
                                 " ", "\n", "{}", "../", "\xe2",       "\xff\xfe",    {"\0", 1},    "\"Label1\">"};

}  // namespace

std::string Mutator::spoil(std::string text) {
  for (int changes = random.draw(1, kMostChanges + 1); changes > 0; --changes) changeOnce(text);
  return text.substr(0, kLongestText);
}

void Mutator::changeOnce(std::string& text) {
  // The position may be the very end, so an empty text works too: erasing there does nothing, and
  // replacing appends.
  const size_t at = random.draw(0, static_cast<int>(text.size()) + 1);
  const size_t length = random.draw(1, 20);
  switch (random.draw(0, 8)) {
    case 0:
      return text.resize(at);
    case 1:
      text.erase(at, length);
      return;
    case 2:
      text.replace(at, 1, 1, static_cast<char>(random.draw(0, 256)));
      return;
    case 3:
      text.insert(at, random.pick(kAwkward));
      return;
    case 4: {
      const std::string piece = text.substr(at, length);
      for (int repeats = random.draw(1, kMostRepeats); repeats > 0; --repeats) text.insert(at, piece);
      return;
    }
    default: {  // One whole field.
      // Without a separator before the position, npos + 1 wraps to 0. In "a|bc,d", position 3
      // gives start 2 and length 2, so "bc" is swapped.
      const size_t start = text.find_last_of(kSeparators, at) + 1;
      text.replace(start, text.find_first_of(kSeparators, start) - start, random.pick(kAwkward));
    }
  }
}

}  // namespace moxa
