/*
 * Plays the dictation games, tapping the card that fits what was heard or, now and then, another
 * one. Where the lesson's entry has "details", several cards may show the same thing, so byDetail
 * first narrows them down by place, color or number and byEar then judges the one that is left.
 */
#include "playtest/child.h"

namespace moxa {
namespace {

/// What tells a card from others that show the same thing: its place by the table, its color or its number.
std::string detailSeenOn(const Ref<Object>& card) {
  const Ref<Object> thing = card->child("Picture");
  if (const Ref<Object> table = card->child("Table")) {
    if (table->worldRect().contains(thing->worldPosition())) return "under";
    return thing->worldPosition().y > table->worldRect().max.y ? "on" : "next to";
  }
  const Color tint = thing->get<Image>()->color;
  // A white picture is read as having no color of its own, so the card is told by its number of
  // children: three children give the word whose value is 3. Any other tint is looked up among the
  // words' colors. The first match in the course's order wins.
  for (const Word& word : course().words()) {
    if (tint == kWhite ? word.value == card->children().count() : word.color == tint) return word.text;
  }
  throw Failure{card->name() + " shows no number, color or place"};
}

Ref<Object> byDetail(const Child& child, List<Ref<Object>> cards) {
  // The space in front keeps a detail from matching the end of a longer word, such as "on" in
  // "spoon".
  std::erase_if(cards, [&](const auto& card) { return !contains(child.heard(), " " + detailSeenOn(card)); });
  if (cards.count() != 1) throw Failure{fmt::format("{} cards fit \"{}\"", cards.count(), child.heard())};
  return child.byEar(cards);
}

void listenAndChoose(Child& child) {
  child.tapWhenReady("btnInicio");
  // One miss more than a lesson allows ends it, mostly lost.
  int missesLeft = child.lesson().entry.numberOr("misses", std::numeric_limits<int>::max());
  const auto cards = [] { return Child::reachable("alternativa"); };
  while (child.awaitTurn(cards)) {
    const Ref<Object> right = child.lesson().entry.has("details") ? byDetail(child, cards()) : child.byEar(cards());
    // The allowance is tested first, so makesMistake is not asked once it is used up.
    const bool misses = missesLeft > 0 && child.makesMistake();
    missesLeft -= misses ? 1 : 0;
    child.app.tap(misses ? Child::otherThan(right, cards()) : right);
  }
}

const Player kDictations{{"dic_didaticoqz1g3", "dic_didaticog5", "dic_didaticog7", "dic_didatico1", "dic_didaticog12",
                          "dic_didaticoqz3", "dic_didaticoqz3_4", "dic_didaticoqz3g10"},
                         listenAndChoose};

}  // namespace
}  // namespace moxa
