/*
 * Builds a word from its content entry, deriving what the entry leaves out, and puts the word into
 * sentence frames. Reading goes in a fixed order, because the defaults rest on the text and the
 * kind, and the check of the spoken phrase on the respelling. The refusal of unread keys comes
 * last, once each key that applies has been asked for.
 */
#include "content/word.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace moxa {
namespace {

/// How far a word said by itself may be sped up or slowed down.
constexpr std::pair<float, float> kPaces{0.8F, 2.0F};

bool isVowel(char letter) { return contains("aeiouAEIOU", {&letter, 1}); }

// Needs a noun that is not empty, which Word::read makes sure of. "box" gives "boxes", "berry"
// gives "berries", but "key" has a vowel before its "y" and gives "keys".
std::string regularPlural(const std::string& noun) {
  for (const char* hiss : {"s", "x", "ch", "sh"}) {
    if (noun.ends_with(hiss)) return noun + "es";
  }
  const size_t last = noun.size() - 1;
  return last > 0 && noun[last] == 'y' && !isVowel(noun[last - 1]) ? noun.substr(0, last) + "ies" : noun + "s";
}

Word::Kind readKind(const Entry& entry) {
  // In the order of Word::Kind, since the index is cast to it: "plural" is at 2, as in the enum.
  // Change both together.
  const List<std::string> names{"noun", "mass", "plural", "quality", "number", "action"};
  const int index = names.indexOf(entry.textOr("kind", "noun"));
  if (index < 0) entry.fail("the kind must be one of " + join(names, ", "));
  return static_cast<Word::Kind>(index);
}

void readHowSaidAlone(const Entry& entry, Word& word) {
  word.saidAlone = entry.textOr("alone", "");
  if (!word.saidAlone.empty()) {
    const std::string& phrase = word.saidAlone;
    const size_t open = phrase.find('['), close = phrase.find(']');
    // Both brackets must be there and in order before the cut below. In "the [rug] is" they are at
    // 4 and 8, so three letters from 5 are kept: "rug".
    const bool once = std::ranges::count(phrase, '[') == 1 && std::ranges::count(phrase, ']') == 1 && open < close;
    const std::string kept = once ? toLower(phrase.substr(open + 1, close - open - 1)) : "";
    if (!once || (kept != toLower(word.text) && kept != toLower(word.respelled))) {
      entry["alone"].fail("the phrase holds the word once, in brackets: \"the [" + word.text + "] is\"");
    }
  }
  if (entry.has("length")) {
    word.lengthAlone = entry["length"].real();
    if (word.lengthAlone < kPaces.first || word.lengthAlone > kPaces.second) {
      entry["length"].fail(fmt::format("the length is a factor from {} to {}", kPaces.first, kPaces.second));
    }
  }
}

}  // namespace

std::string capitalized(std::string text) { return text.replace(0, 1, toUpper(text.substr(0, 1))); }

Word Word::read(const Entry& entry, const std::string& topic) {
  Word word{.text = entry["word"].text(), .topic = topic, .pictureName = entry["picture"].text()};
  if (word.text.empty()) entry.fail("the word is empty");
  word.id = entry.textOr("id", word.text);
  word.kind = readKind(entry);
  const bool isNoun = word.kind == Kind::noun;
  // Goes by the first letter, not the sound, so a word such as "hour" needs its own "article".
  word.article = entry.textOr("article", !isNoun ? "" : isVowel(word.text[0]) ? "an" : "a");
  word.plural = entry.textOr("plural", isNoun ? regularPlural(word.text) : word.text);
  word.base = word.kind == Kind::action ? entry["base"].text() : word.text;
  word.respelled = entry.textOr("say", "");
  readHowSaidAlone(entry, word);
  // Asked for only here, so a "value" on a word of another kind stays unread and is refused below.
  if (word.kind == Kind::number) word.value = entry["value"].number();
  if (entry.has("color")) word.color = entry["color"].color();
  word.place = entry.place();
  entry.rejectUnreadKeys();
  return word;
}

std::string Word::in(const std::string& frame) const {
  const bool many = kind == Kind::plural;
  const bool isThing = kind == Kind::noun || kind == Kind::mass || many;
  // For a mass word "milk" without an article, "{It} {is} {a}." becomes "It is milk."
  const std::pair<std::string, std::string> blanks[] = {
      {"word", text},
      {"a", article.empty() ? text : article + " " + text},
      {"the", isThing ? "the " + text : text},
      {"plural", plural},
      {"base", base},
      {"is", many ? "are" : "is"},
      {"it", many ? "they" : "it"},
      {"this", many ? "these" : "this"},
  };
  std::string sentence = frame;
  for (const auto& [blank, filling] : blanks) {
    sentence = replaceAll(sentence, "{" + blank + "}", filling);
    sentence = replaceAll(sentence, "{" + capitalized(blank) + "}", capitalized(filling));
  }
  // The known blanks are filled by now, so a brace still standing marks a misspelled one.
  if (contains(sentence, "{")) throw ContentError{"\"" + frame + "\" has an unknown blank"};
  return sentence;
}

}  // namespace moxa
