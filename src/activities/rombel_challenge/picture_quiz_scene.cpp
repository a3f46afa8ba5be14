/*
 * Builds the scene for three quizzes with one template, which reads the number of cards and rounds
 * from the game's Kind. The quizzes differ in their rules type, not in how they are wired.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/picture_quiz.h"

// Keys: a word for each round, and `say`.

namespace moxa {
namespace {

template <class Rules>
void build(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<PictureQuiz> game = addChallenge<Rules>(frame, "Listen, and tap the picture.");
  const List<Word>& words = lesson.needWords(game->kind.goal);
  const List<Clip> lines = linesOf(lesson);
  for (const int i : numbers(words.count())) {
    // The round's own word has to come first in this list, because item 0 is judged as the right
    // answer.
    game->imagensRodadas.push_back({picturesOf(withOthers(words[i], words, game->kind.pictures)), lines[i]});
  }

  // Four cards make two rows of two, stepping 350 by 270; three taller ones stand in a single row.
  const bool isSquare = game->kind.pictures == 4;
  const Vec2 size = isSquare ? Vec2{320, 240} : Vec2{280, 300};
  const auto places = gridPlaces(game->kind.pictures, isSquare ? 2 : 3, size + 30.f, kPlayCenter);
  for (const int i : numbers(places.count())) {
    game->itens.push_back(addCard(frame.playArea(), fmt::format("resposta{}", i), {}, places[i], size));
    // i names the card and not its place, so it stays valid after the cards are shuffled.
    onClick(game->itens[i], [game, i] { game->testaAcerto(i); });
  }
  game->fundoCerto = addRing(frame.playArea(), "fundoCerto", look::green, size);
  game->fundoErrado = addRing(frame.playArea(), "fundoErrado", look::orange, size);
  frame.addListenButton([game] { game->tocarSom(); });
  addHeading(frame, lesson, words.count(), [game] { return game->roundsWon(); });
}

}  // namespace

void addPictureQuizzes(Games& games) {
  games["cha5"] = build<cha5>;
  games["cha9"] = build<cha9>;
  games["qz2_cha_ScriptPrincipal_g7"] = build<qz2_cha_ScriptPrincipal_g7>;
}

}  // namespace moxa
