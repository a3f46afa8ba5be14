/*
 * Builds the scenes of the answer-button games and registers a builder under each game's key. Each
 * builder takes the lesson's words, provides the clips under the paths the game will ask for, lays
 * out the cards in id order and ties their clicks to the game. Card ids start at 0 in the quizzes
 * and at 1 in the falling-food game, so the clip numbering differs in the same way.
 */
#include "activities/rombel_challenge/answer_buttons.h"
#include "activities/rombel_challenge/challenges.h"

// Keys: a word for each answer, and `say`. For cha7 also `answer`.

namespace moxa {
namespace {

template <class Rules>
void buildQuiz(Scene& scene, const Lesson& lesson) {
  constexpr Color kUnlit = Color::hex(0x9aa3c0);
  const LessonScene frame{scene, lesson};
  const Ref<AnswerButtonQuiz> game = addChallenge<Rules>(frame, "Listen, and tap the picture.");
  const auto& kind = game->kind;
  const List<Word>& words = lesson.needWords(kind.answers);
  provideAll(scene, kind.stem, 0, linesOf(lesson));
  if (kind.saysSentence) provideAll(scene, kind.stem + "t_", 0, linesFor(words, lesson.entry["answer"]));

  // Four answers share one row; 6 give rows of 3 and 9 give rows of 5. The card sizes then come to
  // 215, 240 (capped from about 293) and 168.
  const int perRow = kind.answers == 4 ? 4 : (kind.answers + 1) / 2;
  const Vec2 size{std::min(240.f, 940.f / perRow - 20)};
  const auto places = gridPlaces(kind.answers, perRow, size + 24.f, kPlayCenter);
  for (const int i : numbers(kind.answers)) {
    const Ref<Object> card =
        addCard(frame.playArea(), fmt::format("resposta{}", i), words[i].picture(), places[i], size);
    // The pictures that stay light up as they are found.
    if (!kind.hidesFound) {
      pictureOn(card)->color = kUnlit;
      card->get<Box>()->style.fill = Color::hex(0xdfe3f2);
    }
    onClick(card, [game, i] { game->clicouBotoes(i); });
    game->itensResposta.push_back(card);
  }
  frame.addListenButton([game] { game->tocarSom(); });
  addHeading(frame, lesson, kind.answers, [game] { return game->roundsWon(); });
}

void buildFallingFoods(Scene& scene, const Lesson& lesson) {
  using Rules = ScriptPrincipalChaGame6_48;
  constexpr Vec2 kFood{150, 150};
  constexpr float kFloor = -300;
  const LessonScene frame{scene, lesson};
  const Ref<Rules> game = addChallenge<Rules>(frame, "Listen, and tap the food.");
  const List<Word>& words = lesson.needWords(Rules::kFoods);
  provideAll(scene, Rules::kStem, 1, linesOf(lesson));

  addBox(frame.playArea(), "Table", look::button(Color::hex(0xc98b4f), 16), {0, kFloor - 22}, {900, 44})
      ->add<BoxCollider>();
  // In columns, so that every gap closes; each a little higher than the last, so that they land one by one.
  auto places = gridPlaces(Rules::kFoods + 1, 5, {166, 180}, {0, 630});
  // The lift repeats every five places: 0, 60, 120, 30, 90.
  for (const int i : numbers(places.count())) places[i].y += 30 * (i * 2 % 5);
  // Fifteen places were made for 14 foods; one goes before the shuffle, so the gap is at a fixed
  // place.
  places.erase(places.begin());
  rng().shuffle(places);
  for (const int i : numbers(Rules::kFoods)) {
    const Ref<Object> food =
        addCard(frame.playArea(), fmt::format("resposta{}", i + 1), words[i].picture(), places[i], kFood);
    food->add<BoxCollider>(kFood + Vec2{0, 8})->bounciness = 0.15f;
    food->add<RigidBody>();
    // Ids run from 1, while the list index runs from 0: clicouBt() subtracts 1 to find the food
    // again.
    onClick(food, [game, i] { game->clicouBt(i + 1); });
    game->comida.push_back(food);
  }
  frame.addListenButton([game] { game->tocaSom(); });
  addHeading(frame, lesson, Rules::kFoods, [game] { return game->roundsWon(); });
}

}  // namespace

void addAnswerButtons(Games& games) {
  games["cha6"] = buildQuiz<cha6>;
  games["cha7"] = buildQuiz<cha7>;
  games["ScriptPrincipal_cha_Game9"] = buildQuiz<ScriptPrincipal_cha_Game9>;
  games["ScriptPrincipalChaGame6_48"] = buildFallingFoods;
}

}  // namespace moxa
