#include "content/giveaways.h"

#include <set>

#include "engine/base/strings.h"

namespace moxa {
namespace {

/// Shorter pieces than this are letters, not words that a child reads.
constexpr size_t kShortestPiece = 3;

List<std::string> wordsIn(const std::string& text) {
  List<std::string> words{""};
  for (const char letter : toLower(text)) {
    if (std::isalpha(static_cast<unsigned char>(letter))) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

/// The forms table: what a child calls some words, and the words that only look like "-y" forms.
struct Forms {
  std::map<std::string, List<std::string>> namesById;
  std::set<std::string> notYForms;
};

Forms forms() {
  const Entry& table = course().table("forms");
  Forms found;
  const Entry names = table["names"];
  for (const std::string& id : names.keys()) {
    if (!course().findWord(id)) names[id].fail(fmt::format("\"{}\" is no word of the course", id));
    for (const std::string& name : names[id].texts()) found.namesById[id].push_back(toLower(name));
  }
  for (const std::string& word : table["not-y-forms"].texts()) found.notYForms.insert(toLower(word));
  return found;
}

/// What an ending may hide: "cups", "boxes", "berries", "snowing", "running", "riding", "waved", "snowy" and "sunny"
/// give "cup", "box", "berry", "snow", "run", "ride", "wave", "snow" and "sun". A stem that is no word does no harm:
/// it is only compared with the answers.
List<std::string> stemsOf(const std::string& word, const Forms& forms) {
  List<std::string> stems;
  const auto cut = [&](const std::string& ending, const std::string& put, size_t shortest = kShortestPiece) {
    if (word.ends_with(ending) && word.size() >= ending.size() + shortest) {
      stems.push_back(word.substr(0, word.size() - ending.size()) + put);
    }
  };
  const auto cutDoubled = [&](const std::string& ending) {
    // "running", "sledded", "sunny"
    if (!word.ends_with(ending) || word.size() <= ending.size() + kShortestPiece) return;
    const size_t last = word.size() - ending.size() - 1;
    if (word[last] == word[last - 1]) stems.push_back(word.substr(0, last));
  };
  cut("s", "");
  cut("es", "");
  cut("ies", "y");
  for (const std::string ending : {"ing", "ed"}) {
    cut(ending, "");
    cut(ending, "e");
    cutDoubled(ending);
  }
  if (!forms.notYForms.contains(word)) {
    // A stem of three letters only with its last one doubled: "sunny" is sun, but "busy" is no bus, nor "many" man.
    cut("y", "", kShortestPiece + 1);
    cutDoubled("y");
  }
  return stems;
}

/// Every compound of the table, written whole, with the two words that it is made of.
std::map<std::string, List<std::string>> compounds() {
  std::map<std::string, List<std::string>> found;
  for (const Entry& pieces : course().table("compounds").items()) {
    const List<std::string> words = pieces.texts();
    if (words.count() != 2) pieces.fail("a compound is made of two words, such as [tooth, brush]");
    found[words[0] + words[1]] = words;
  }
  return found;
}

/// The words that a child reads in one written word: itself, what its ending hides, and the words of a compound.
std::set<std::string> piecesOf(const std::string& word, const std::map<std::string, List<std::string>>& compounds,
                               const Forms& forms) {
  std::set<std::string> pieces{word};
  for (const std::string& stem : stemsOf(word, forms)) pieces.insert(stem);
  for (const std::string& whole : std::set{pieces}) {
    if (!compounds.contains(whole)) continue;
    for (const std::string& piece : compounds.at(whole)) {
      pieces.insert(piece);
      for (const std::string& stem : stemsOf(piece, forms)) pieces.insert(stem);
    }
  }
  std::erase_if(pieces, [&](const std::string& piece) { return piece != word && piece.size() < kShortestPiece; });
  return pieces;
}

/// The word as it is written, and what a child also calls it.
List<std::string> formsOf(const Word& word, const Forms& forms) {
  List<std::string> written{word.text, word.plural, word.base};
  if (const auto names = forms.namesById.find(word.id); names != forms.namesById.end()) {
    written.insert(written.end(), names->second.begin(), names->second.end());
  }
  return written;
}

}  // namespace

const Word* answerReadIn(const std::string& shown, const List<Word>& own, const List<Word>& asked) {
  const auto table = compounds();
  const Forms known = forms();
  std::set<std::string> named;
  for (const Word& word : own) {
    for (const std::string& form : formsOf(word, known)) {
      for (const std::string& part : wordsIn(form)) named.insert(part);
    }
  }
  List<std::set<std::string>> read;
  for (const std::string& written : wordsIn(shown)) {
    if (!named.contains(written)) read.push_back(piecesOf(written, table, known));
  }
  // An answer that stands whole is named before one that shares a piece with it: "cups" shows "cup" before
  // "cupboard".
  for (const bool byPieces : {false, true}) {
    for (const Word& answer : asked) {
      if (own.contains(answer)) continue;
      for (const std::string& form : formsOf(answer, known)) {
        const List<std::string> parts = wordsIn(form);
        for (const std::string& part : parts) {
          if (parts.count() > 1 && part.size() < kShortestPiece) continue;  // The "t" of "T-shirt"
          const std::set<std::string> pieces = byPieces ? piecesOf(part, table, known) : std::set{part};
          const auto holds = [&](const std::set<std::string>& word) {
            return std::ranges::any_of(pieces, [&](const std::string& piece) { return word.contains(piece); });
          };
          if (std::ranges::any_of(read, holds)) return &answer;
        }
      }
    }
  }
  return nullptr;
}

void refuseGivenAway(const Entry& sentence, const std::string& shown, const List<Word>& own, const List<Word>& asked) {
  if (const Word* answer = answerReadIn(shown, own, asked)) {
    sentence.fail(
        fmt::format("\"{}\" is an answer of this lesson, and a child can read it in \"{}\"", answer->text, shown));
  }
}

void refuseTitleGivingAway(const Lesson& lesson) {
  refuseGivenAway(lesson.entry["title"], lesson.title, {}, lesson.words);
}

}  // namespace moxa
