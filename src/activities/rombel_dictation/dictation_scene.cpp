#include "activities/framework/lesson_scene.h"
#include "activities/games.h"
#include "activities/rombel_dictation/first_book.h"
#include "activities/rombel_dictation/round_layouts.h"
#include "activities/rombel_dictation/third_book.h"
#include "content/giveaways.h"

// A lesson has a round for each of its words. Its own keys:
//   ask       the question, a sentence frame
//   answer    optional: the sentence that a right answer earns
//   choices   optional: the pictures in a round, 2 to 4 (3)
//   show      optional: how the choices look; round_layouts.cpp lists the ways (cards)
//   details   for `show: counted`, `colored` and `table`: the numbers, colors or places that the words take in turn;
//             the choices then differ in that, and a sentence frame has it as {detail}
//   misses    for dic_didaticog12: the misses allowed; one more ends the lesson, which is lost under 7 right of 10

namespace moxa {
namespace {

Ref<Object> addRightAnswerAnimation(const LessonScene& frame) {
  Ref<Object> animation = frame.windows()->addChild("aniAcertoOBJ");
  animation->hide();
  animation->add<Script>()->enabled += [] {
    const Ref<Object> card = find("alternativa0");
    if (card->get<Box>()) card->get<Box>()->style.border = look::green;
    showRight(card);
  };
  return animation;
}

template <class Rules>
Ref<Rules> addDictation(Scene& scene, const Lesson& lesson, const std::string& nomeGame) {
  const LessonScene frame{scene, lesson};
  Ref<Rules> game = frame.controller()->add<Rules>();
  game->nomeGame = nomeGame;
  game->quantAlternativas = lesson.entry.numberOr("choices", 3);
  const List<Word>& words = lesson.needWords(game->quantAlternativas, 12);
  game->totalRodadas = words.count();
  game->randomizarRodadas = true;
  game->temSomFrase_pergunta = true;
  game->temSomFraseResposta = game->temSomAcertoAposSomFrase = lesson.entry.has("answer");

  game->frase_pergunta = {""};
  const List<Choice> asked = askedIn(lesson);
  for (const int i : numbers(asked.count())) {
    addChoices(frame.playArea()->addChild(fmt::format("rodada{}", i)), lesson, asked[i], game->quantAlternativas);
    const std::string path = fmt::format("Sons/{}_{}", nomeGame, i + 1);
    game->frase_pergunta.push_back(asked[i].in(lesson.entry["ask"].text()));
    // The question stands in the title, or on its button.
    refuseGivenAway(lesson.entry["ask"], game->frase_pergunta.back(), {asked[i].word}, words);
    scene.provide(path, speech(game->frase_pergunta.back()));
    if (game->temSomFraseResposta) scene.provide(path + "R", speech(asked[i].in(lesson.entry["answer"].text())));
  }

  const Ref<Text> title = frame.addTitle(lesson.title);
  if (!showsSentences(lesson)) game->frasePerguntaText = title;
  frame.addProgress(words.count(), [game] { return game->roundsWon(); });
  game->BTRepetir = frame.addListenButton([game] { game->repetirSom(); });
  game->blocker = frame.blocker();
  game->grava = frame.recorder();
  game->comeco = frame.addStartWindow("Listen, and tap the picture.", "btnInicio").window;
  game->aniAcertoOBJ = addRightAnswerAnimation(frame);
  game->animacaoBau = addTreasure(frame.windows(), "animacaoBau");
  game->animacaoPerdeu = addTryAgain(frame.windows(), "animacaoPerdeu");
  return game;
}

template <class Rules>
void buildFirstBook(Scene& scene, const Lesson& lesson) {
  constexpr int kPartBOffset = 12;  // The second parts take the ids after the book's twelve lessons.
  const int id = lesson.number + (lesson.isPartB ? kPartBOffset : 0);
  const Ref<Rules> game = addDictation<Rules>(scene, lesson, fmt::format("dic_qz1_l{}", id));
  game->hasPartB = lesson.hasPartB;
  if constexpr (std::is_same_v<Rules, dic_didaticog12>) game->minimoErrosNum = lesson.entry["misses"].number();
}

template <class Rules>
void buildThirdBook(Scene& scene, const Lesson& lesson) {
  const std::string id = fmt::format("dic_vq1_l{}{}", lesson.number, lesson.isPartB ? "b" : "");
  if (!lesson.isPartB && !lesson.hasPartB) lesson.entry.fail("the prize machine leads to a bonus part: add a partB");
  addDictation<Rules>(scene, lesson, id)->EhBonus = lesson.isPartB;
}

}  // namespace

void addRombelDictations(Games& games) {
  games["dic_didaticoqz1g3"] = buildFirstBook<dic_didaticoqz1g3>;
  games["dic_didaticog5"] = buildFirstBook<dic_didaticog5>;
  games["dic_didaticog7"] = buildFirstBook<dic_didaticog7>;
  games["dic_didatico1"] = buildFirstBook<dic_didatico1>;
  games["dic_didaticog12"] = buildFirstBook<dic_didaticog12>;
  games["dic_didaticoqz3"] = buildThirdBook<dic_didaticoqz3>;
  games["dic_didaticoqz3_4"] = buildThirdBook<dic_didaticoqz3_4>;
  games["dic_didaticoqz3g10"] = buildThirdBook<dic_didaticoqz3g10>;
}

}  // namespace moxa
