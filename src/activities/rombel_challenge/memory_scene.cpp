/*
 * Lays out the cards of two memory games and hands them to their rules. The first game gets twenty
 * cards with fixed faces, whose names carry the pair; the second gets ten blank cards and a stock
 * of ten fruits to deal from. Clicks pass the card itself to the first game and its index to the
 * second.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/memory.h"
#include "activities/rombel_challenge/turning_card.h"

// Keys: ten words; `say` is optional.

namespace moxa {
namespace {

const std::string kInstruction = "Look at the cards. Then find the pairs.";

void buildTenPairs(Scene& scene, const Lesson& lesson) {
  using Rules = ScriptPrincipal_cha_48_Game9;
  const LessonScene frame{scene, lesson};
  const Ref<Rules> game = addChallenge<Rules>(frame, kInstruction);
  const List<Word>& words = lesson.needWords(Rules::kPairs);
  provideAll(scene, Rules::kStem, 1, linesOf(lesson));
  const auto places = gridPlaces(2 * Rules::kPairs, 5, {176, 142}, {0, -60});
  for (const int i : numbers(places.count())) {
    // Numbering from 0 is what makes the pairs: carta3 and carta13 both show word 3, and their
    // last digit leads to clip 4.
    const Picture face = words[i % Rules::kPairs].picture();
    const Ref<Object> card = addTurningCard(frame.playArea(), fmt::format("carta{}", i), face, places[i], {160, 128});
    onClick(card, [game, card] { game->clicaCarta(card); });
    game->figuras.push_back(card);
  }
  addHeading(frame, lesson, Rules::kPairs, [game] { return game->pairsFound(); });
}

void buildTwoTurns(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Game7> game = addChallenge<Game7>(frame, kInstruction);
  const List<Word>& words = lesson.needWords(Game7::kTurns * Game7::kPairs);
  const List<Clip> lines = linesOf(lesson);
  const auto places = gridPlaces(2 * Game7::kPairs, Game7::kPairs, {212, 256}, kPlayCenter);
  // One loop fills fruits and cards, which works because two turns of five fruits and five pairs
  // of cards both make ten.
  for (const int i : numbers(words.count())) {
    game->Frutas.push_back({words[i].picture(), lines[i]});
    game->cartas.push_back(addTurningCard(frame.playArea(), fmt::format("carta{}", i + 1), {}, places[i], {190, 230}));
    onClick(game->cartas[i], [game, i] { game->SelecionaCarta(i); });
  }
  addHeading(frame, lesson, words.count(), [game] { return game->pairsFound(); });
}

}  // namespace

void addMemories(Games& games) {
  games["ScriptPrincipal_cha_48_Game9"] = buildTenPairs;
  games["Game7"] = buildTwoTurns;
}

}  // namespace moxa
