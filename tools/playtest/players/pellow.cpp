/*
 * Holds the bot's ways of playing the Pellow games, each tied by a Player to its scenes. Most of
 * them go through tapUntilTheEnd, which waits for a turn, asks a given function for the right
 * choice and taps it, or another one as a mistake. What differs is where the answer comes from:
 * the voice, a word in a list, a dark shape or the paint picture. Shadows and memory cards need
 * drags or pairs of taps, so they have loops of their own.
 */
#include "playtest/child.h"

namespace moxa {
namespace {

using Choose = std::function<Ref<Object>(const List<Ref<Object>>&)>;

void tapUntilTheEnd(Child& child, const std::string& prefix, const Choose& choose) {
  const auto choices = [&] { return Child::reachable(prefix); };
  while (child.awaitTurn(choices)) {
    const Ref<Object> right = choose(choices());
    // An empty choice means that the game has nothing more to ask, even if things can still be
    // tapped. It comes before makesMistake, so the end uses up no mistake.
    if (!right) return;
    // The choices are read again for a mistake, since choosing may have taken game time, as it
    // does in askAndTap.
    child.app.tap(child.makesMistake() ? Child::otherThan(right, choices()) : right);
  }
}

/// The first of `choices` that shows the word; empty if none does.
Ref<Object> showing(const Word* word, const List<Ref<Object>>& choices) {
  // Compares addresses, not texts, so both sides must point at the same Word.
  const auto found = std::ranges::find(choices, word, Child::wordOn);
  return found == choices.end() ? Ref<Object>{} : *found;
}

void listenAndTap(Child& child) {
  tapUntilTheEnd(child, "pc", [&](const auto& choices) { return child.byEar(choices); });
}

void askAndTap(Child& child) {
  tapUntilTheEnd(child, "pc", [&](const auto& choices) {
    // The question is heard only on request, so it is asked for in each round before the choice by
    // ear.
    child.app.tap("repeteAudio");
    child.awaitTurn();
    return child.byEar(choices);
  });
}

// Pieces that stand for a word are matched by it, so their pictures may differ from the target's.
// The others must show the very same picture.
bool looksLike(const Ref<Object>& piece, const Ref<Object>& target) {
  const Word* word = Child::wordOn(piece);
  return word ? word == Child::wordOn(target)
              : piece->firstInside<Image>()->picture == target->firstInside<Image>()->picture;
}

void dragToShadows(Child& child) {
  const auto pieces = [] { return Child::reachable("peca"); };
  while (child.awaitTurn(pieces)) {
    const bool errs = child.makesMistake();
    List<std::pair<Ref<Object>, Ref<Object>>> drops;
    for (const auto& piece : pieces()) {
      for (const auto& target : findTagged("peca")) {
        // Gathers the pairs that match, or for a mistake those that do not. The first in order of
        // pieces, then targets, is used.
        if (looksLike(piece, target) != errs) drops.emplace_back(piece, target);
      }
    }
    if (drops.empty()) return;
    child.app.drag(drops[0].first, drops[0].second);
  }
}

void searchThePicture(Child& child) {
  tapUntilTheEnd(child, "objeto", [](const auto& things) {
    for (const auto& label : find("List")->children()) {
      // The first label still shown is the thing to look for now. With none left, the empty result
      // below ends the game.
      if (label->isShown()) return showing(Child::wordOn(label), things);
    }
    return Ref<Object>{};
  });
}

void tapTheDarkShape(Child& child) {
  tapUntilTheEnd(child, "forma", [&](const auto& shapes) {
    for (const int i : numbers(child.lesson().words.count())) {
      const Ref<Object> slot = find(fmt::format("lugar{}", i));
      const Color color = slot->get<Image>()->color;
      // The slot to fill is the one that is tinted and clearly visible: pure white ones are passed
      // over, and so are those with an alpha of 0.3 or less.
      if (color != kWhite && color.a > 0.3f) return showing(Child::wordOn(slot), shapes);
    }
    throw Failure{"no shadow is dark"};
  });
}

void tapTheColor(Child& child) {
  tapUntilTheEnd(child, "cor", [&](const auto& colors) {
    // The pictures and the words of the lesson run side by side, so a paint picture at index 2
    // asks for the color of words[2].
    const int round = child.lesson().entry["pictures"].texts().indexOf(find<Image>("imagemLatas")->picture.name());
    return Child::named(child.lesson().words[round].text, colors);
  });
}

void rememberPairs(Child& child) {
  std::map<const Object*, const Word*> seen;
  // Notes each card's word before the first tap, keyed by address, so the cards must stay the same
  // objects for the whole game.
  for (const auto& card : find("Game")->children()) seen[card.get()] = Child::wordOn(card);
  const auto cards = [] { return Child::reachable("carta"); };
  while (child.awaitTurn(cards)) {
    const Ref<Object> first = cards()[0];
    child.app.tap(first);
    // Read again after the tap, which must have taken the first card out of reach; still listed,
    // it would be found as its own twin.
    const auto rest = cards();
    const auto twin = std::ranges::find(rest, seen[first.get()], [&](const auto& card) { return seen[card.get()]; });
    if (twin == rest.end()) throw Failure{"a card has no twin"};
    child.app.tap(child.makesMistake() ? Child::otherThan(*twin, rest) : *twin);
  }
}

const Player kListening{{"Game1DIC_Principal", "Game4Dic_Principal", "Game5Dic_Principal", "Game6DIC_Principal",
                         "Game7Dic_Principal", "Game8Dic_Principal", "Game9Dic_Principal", "Game10Dic_Principal"},
                        listenAndTap};
const Player kPanels{{"Game2DIC_Principal", "Game3DIC_Principal"}, askAndTap};
const Player kDragging{{"Game1CHA_Principal", "Game2CHA_Principal", "Game6CHA_Principal", "Game8CHA_Principal",
                        "Game9CHA_Principal", "Game10CHA_Principal"},
                       dragToShadows};
const Player kSearch{{"Game3CHA_Principal"}, searchThePicture};
const Player kShapes{{"Game4CHA_Principal"}, tapTheDarkShape};
const Player kMemory{{"Game5CHA_Principal"}, rememberPairs};
const Player kColors{{"Game7CHA_Principal"}, tapTheColor};

}  // namespace
}  // namespace moxa
