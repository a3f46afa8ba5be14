/*
 * Plays four kinds of question game by taps and drags. Each play function presses btStart, waits
 * for its turn, works out the right answer from what was spoken or from the word on an object, and
 * at times gives a wrong one on purpose. The two joining games collect all their pairs first and
 * then hand them to joinAll, which needs both lists in the same order. The Player constants tie
 * each function to the names it is for.
 */
#include "playtest/child.h"

namespace moxa {
namespace {

void hearAndClick(Child& child) {
  child.tapWhenReady("btStart");
  const auto answers = [] { return Child::reachable("Resposta"); };
  while (child.awaitTurn(answers)) {
    const Ref<Object> right = child.byEar(answers());
    child.app.tap(child.makesMistake() ? Child::otherThan(right, answers()) : right);
  }
}

/// Joins each left item to its partner and checks. A mistake crosses the first two, which are then joined again.
void joinAll(Child& child, const List<Ref<Object>>& left, List<Ref<Object>> partners, const std::string& check,
             const std::function<void(const Ref<Object>&, const Ref<Object>&)>& join) {
  // `open` counts the pairs still to join, from the front of the lists. With four pairs and a
  // mistake, the first round joins 0-1, 1-0, 2-2 and 3-3, then `open` becomes 2 and only the first
  // two are joined again. Crossing needs at least two pairs, since item 0 then takes partners[1].
  for (int open = left.count(); open > 0;) {
    const bool crosses = child.makesMistake();
    for (const int i : numbers(open)) {
      child.awaitTurn();
      join(left[i], partners[crosses && i < 2 ? 1 - i : i]);
    }
    child.tapWhenReady(check);
    open = crosses ? 2 : 0;
  }
}

void connectWords(Child& child) {
  child.tapWhenReady("btStart");
  child.awaitTurn();
  const auto words = Child::reachable("Pergunta");
  List<Ref<Object>> pictures;
  for (const auto& word : words) {
    child.app.tap(word);
    child.awaitTurn();
    // Keeps pictures[i] the partner of words[i], as joinAll pairs them by index.
    pictures.push_back(child.byEar(Child::reachable("Resposta")));
  }
  joinAll(child, words, pictures, "BtnChecar", [&](const Ref<Object>& word, const Ref<Object>& picture) {
    // Both ways of joining get their turn.
    if (words.indexOf(word) % 2 == 0) return child.app.drag(word, picture);
    // Words at odd positions are joined by tapping two buttons, the picture's before the word's.
    child.app.tap("b" + picture->name());
    child.app.tap("b" + word->name());
  });
}

void connectShadows(Child& child) {
  child.tapWhenReady("btStart");
  child.awaitTurn();
  const auto pictures = Child::reachable("Esquerda");
  List<Ref<Object>> shadows;
  for (const auto& picture : pictures) {
    child.app.tap(picture);
    shadows.push_back(child.byEar(Child::reachable("Direita")));
  }
  joinAll(child, pictures, shadows, "BtnOK", [&](const auto& from, const auto& to) { child.app.drag(from, to); });
}

void typeWords(Child& child) {
  child.smallestTarget = 56;
  child.tapWhenReady("btStart");
  const auto blanks = [] { return Child::reachable("btnResp"); };
  while (child.awaitTurn(blanks)) {
    for (const auto& blank : blanks()) {
      // The field is emptied before typing, so letters left from a failed try do not end up in
      // front of the new word.
      child.app.tap(child.byEar({blank}));
      while (!Session::textOf("InputField").empty()) child.app.tap("Erase");
      for (const std::string& letter : characters(Child::wordOn(blank)->text)) child.app.tap("Letter_" + letter);
    }
    // Typed once, after the last blank has its word, so a mistake adds a single stray letter.
    if (child.makesMistake()) child.app.tap("Letter_x");
    child.app.tap("BtnChecar");
  }
}

const Player kHearAndClick{{"scriptApoio_cha_qz2_game1", "SomClicarCtrl", "complementoCha8_QZ2_main"}, hearAndClick};
const Player kWords{{"LigarCtrl"}, connectWords};
const Player kShadows{{"Ligar"}, connectShadows};
const Player kTyping{{"InputCtrl"}, typeWords};

}  // namespace
}  // namespace moxa
