#include "activities/framework/lesson_scene.h"
#include "activities/framework/scene_parts.h"
#include "activities/games.h"
#include "activities/rombel_dictation/first_book.h"
#include "core/shuffle.h"

// A lesson has a round for each of its words. Its own keys:
//   ask       the question, a sentence frame
//   answer    optional: the sentence that a right answer earns
//   choices   optional: the pictures in a round, 2 to 4 (3)
//   misses    for dic_didaticog12: the misses allowed

namespace moxa {
namespace {

void addRound(const LessonScene& frame, int index, const List<Word>& choices) {
  const float side = choices.count() < 4 ? 270 : 226;
  const auto places = gridPlaces(choices.count(), choices.count(), Vec2{side * 1.13f}, {0, -10});
  const Ref<Object> panel = frame.playArea()->addChild(fmt::format("rodada{}", index));
  for (const int i : numbers(choices.count())) {
    addCard(panel, fmt::format("alternativa{}", i), choices[i].picture(), places[i], Vec2{side})->add<Button>();
  }
  Randomizar::randomizaGO(panel->children());
  panel->add<Script>()->enabled += [panel] {
    for (const auto& card : panel->children()) popIn(card, (card->worldPosition().x / kScreen.x) * 0.25f);
  };
}

Ref<Object> addRightAnswerAnimation(const LessonScene& frame) {
  Ref<Object> animation = frame.windows()->addChild("aniAcertoOBJ");
  animation->hide();
  animation->add<Script>()->enabled += [] {
    const Ref<Object> card = find("alternativa0");
    card->get<Box>()->style = look::cardIn(look::green);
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
  for (const int i : numbers(words.count())) {
    addRound(frame, i, withOthers(words[i], words, game->quantAlternativas));
    const std::string path = fmt::format("Sons/{}_{}", nomeGame, i + 1);
    game->frase_pergunta.push_back(words[i].in(lesson.entry["ask"].text()));
    scene.provide(path, speech(game->frase_pergunta.back()));
    if (game->temSomFraseResposta) scene.provide(path + "R", speech(words[i].in(lesson.entry["answer"].text())));
  }

  game->frasePerguntaText = frame.addTitle(lesson.title);
  frame.addProgress(words.count(), [game] { return game->roundsWon(); });
  game->BTRepetir = frame.addListenButton([game] { game->repetirSom(); });
  game->blocker = frame.blocker();
  game->grava = frame.recorder();
  game->comeco = frame.addStartWindow("Listen, and tap the picture.", "btnInicio").window;
  game->aniAcertoOBJ = addRightAnswerAnimation(frame);
  game->animacaoBau = addTreasure(frame.windows(), "animacaoBau");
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

}  // namespace

void addRombelDictations(Games& games) {
  games["dic_didaticoqz1g3"] = buildFirstBook<dic_didaticoqz1g3>;
  games["dic_didaticog5"] = buildFirstBook<dic_didaticog5>;
  games["dic_didaticog7"] = buildFirstBook<dic_didaticog7>;
  games["dic_didatico1"] = buildFirstBook<dic_didatico1>;
  games["dic_didaticog12"] = buildFirstBook<dic_didaticog12>;
}

}  // namespace moxa
