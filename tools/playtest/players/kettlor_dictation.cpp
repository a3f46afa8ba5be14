/*
 * Plays the dictation rounds: three rows of missing letters to fill in, then three cards to drag
 * to their pictures. The letters come from comparing what was heard with what the cells show, and
 * they are typed on the keys or tapped on the on-screen keyboard, depending on the device.
 * spellRows reports whether it planned a mistake, and playDictation then has it spell the rows
 * again without one. Rounds repeat until the score panel appears.
 */
#include "core/keyboard.h"
#include "playtest/child.h"

namespace moxa {
namespace {

constexpr int kRows = 3;

/// The letters of the sentence that stand where the row has empty cells. The other cells must match it.
std::string missingLetters(const Ref<Object>& row, const std::string& sentence) {
  const auto cells = row->allInside<InputField>();
  std::string letters;
  std::string shown;
  // Stops at the shorter of the two. If "cat" meets the cells "c", "_", "t", the letter "a" is
  // missing and `shown` becomes "cat"; with too few cells `shown` stays short and the test below
  // fails.
  for (const int i : numbers(std::min<int>(cells.count(), std::ssize(sentence)))) {
    const bool isEmpty = cells[i]->text() == "_";
    if (isEmpty) letters += sentence[i];
    shown += isEmpty ? std::string{sentence[i]} : cells[i]->text();
  }
  // A row without empty cells fails too, so callers can count on at least one letter.
  if (shown != sentence || letters.empty()) throw Failure{fmt::format("the row does not show \"{}\"", sentence)};
  return letters;
}

void typeInto(Session& app, const Ref<Object>& row, const std::string& letters) {
  if (!device().isAndroid) return app.type(letters);
  if (tapArea(*Session::object("Tecladao")).overlaps(tapArea(*row))) throw Failure{"the keyboard covers the row"};
  // Each key is named by its letter's index in listaTeclas, which is searched in lower case.
  for (const char letter : toLower(letters)) app.tap(fmt::format("t{}", TecladoFuncoes::listaTeclas.find(letter)));
}

/// Returns whether every word was spelled right.
bool spellRows(Child& child, bool mayErr) {
  // mayErr is tested first, so a second try does not use up a mistake.
  const bool errs = mayErr && child.makesMistake();
  for (const int number : numbers(kRows, 1)) {
    child.awaitTurn([] { return Child::reachable("Ouvir"); });
    const Ref<Object> row = Session::object(fmt::format("Fundo{}", number));
    std::string letters = missingLetters(row, child.heard());
    if (errs && number == 2) letters.back() = letters.back() == 'q' ? 'x' : 'q';
    typeInto(child.app, row, letters);
  }
  child.tapWhenReady("Check");
  return !errs;
}

void dragCards(Child& child) {
  child.app.waitUntil("the pictures", [] { return static_cast<bool>(find("Pictures")); });
  auto pictures = find("Pictures")->children();
  // Children that stand for no word are no places to drop a card on.
  std::erase_if(pictures, [](const auto& object) { return !Child::wordOn(object); });
  for (const int number : numbers(kRows, 1)) {
    child.awaitTurn();
    const Ref<Object> card = Session::object(fmt::format("Fundo{}", number));
    child.app.tap(card);
    const Ref<Object> right = child.byEar(pictures);
    // After a wrong drop the same card is still brought to its right picture, so the round can go
    // on.
    if (number == 2 && child.makesMistake()) child.app.drag(card, Child::otherThan(right, pictures));
    child.app.drag(card, right);
  }
}

// At most one slip of each kind in a round, since more would fail the lesson.
void playDictation(Child& child) {
  child.smallestTarget = 56;
  child.tapWhenReady("btStart");
  while (!find("painelScore")) {
    // The exchange passes true to the first try and false to the next, so the rows are spelled at
    // most twice.
    for (bool mayErr = true; !spellRows(child, std::exchange(mayErr, false));) {
      // Typing goes to the field that has the focus, so the next try must wait until there is one.
      child.app.waitUntil("empty cells", [] { return static_cast<bool>(input().focus()); });
    }
    dragCards(child);
    // Without a score panel, the pictures must be gone before the next round starts, or the loop
    // would begin to spell on the old screen.
    child.app.waitUntil("the end of the round", [] { return find("painelScore") || !find("Pictures"); });
  }
  child.awaitTurn([] { return Child::reachable("BtnFecharScore"); });
  child.app.tap("BtnFecharScore");
}

const Player kDictation{{"AbstrataDictation"}, playDictation};

}  // namespace
}  // namespace moxa
