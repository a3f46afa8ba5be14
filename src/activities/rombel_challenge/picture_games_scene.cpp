/*
 * Sets up the picture games with the settings, clips and pictures that PictureGame later asks for
 * by name. addPictureGame does what the four builders share and returns the game; the builders
 * then add the pictures and answers of their own kind. The answer buttons are made by the game's
 * begin(), so everything must be in place before that runs. In the names, rounds count from 1 and
 * the pictures on buttons from 0.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/picture_games.h"

// Keys: `say`, with a round for each word. Besides:
//   didatico_2   answer
//   didatico3    said: the word that each round's sentence names, which may or may not be the one shown
//   didatico5    no `say`, but `rounds`: [{say, taps}] over nine words

namespace moxa {
namespace {

struct Buttons {
  int count;
  int perRow;
  Vec2 size;
  Vec2 center = kPlayCenter;
};

template <class Rules>
Ref<Rules> addPictureGame(const LessonScene& frame, const Lesson& lesson, const std::string& instruction,
                          const List<Clip>& questions, const Buttons& buttons) {
  Ref<Rules> game = addChallenge<Rules>(frame, instruction);
  // Set first, because the clip names below and picturePath are built from it. Lesson 9 gives
  // cha_qz3_l9, and its first question is Sons/cha_qz3_l9_1.
  game->nomeGame = fmt::format("cha_qz3_l{}", lesson.number);
  game->totalRodadas = questions.count();
  game->randomizarRodadas = true;
  game->quantAlternativas = buttons.count;
  game->tamanhoAlternativas = buttons.size;
  const Ref<Object> panel = frame.playArea()->addChild("Panel_Alternativas", buttons.center);
  game->panelDidatico = panel->add<LayoutGroup>(buttons.perRow, Vec2{26, 22});
  provideAll(game->scene(), fmt::format("Sons/{}_", game->nomeGame), 1, questions);
  // Fills entry 0, which no round uses, so that the texts can be read by round number.
  game->frase_pergunta = {""};
  for (const Clip& question : questions) game->frase_pergunta.push_back(question.words);
  game->frasePerguntaText = frame.addTitle(lesson.title);
  game->BTRepetir = frame.addListenButton([game] { game->repetirSom(); });
  frame.addProgress(game->totalRodadas, [game] { return game->roundsWon(); });
  return game;
}

void provideExercisePictures(const Ref<PictureGame>& game, const List<Word>& words) {
  for (const int k : numbers(words.count())) {
    game->scene().provide(game->picturePath(fmt::format("imagemExercicio{}", k)), words[k].picture());
  }
}

template <class Rules>
void buildNewPictures(Scene& scene, const Lesson& lesson) {
  const Buttons buttons{3, 3, {280, 280}};
  const LessonScene frame{scene, lesson};
  // At least three words, since each round shows the asked one with two others.
  const List<Word>& words = lesson.needWords(buttons.count, 12);
  const Ref<didatico_2> game =
      addPictureGame<Rules>(frame, lesson, "Listen, and tap the picture.", linesOf(lesson), buttons);
  game->temSomFraseResposta = game->temSomAcertoAposSomFrase = true;
  const List<Clip> answers = linesFor(words, lesson.entry["answer"]);
  for (const int i : numbers(words.count())) {
    const std::string round = fmt::format("{}_{}", game->nomeGame, i + 1);
    scene.provide("Sons/" + round + "R", answers[i]);
    // didatico_2 takes button 0 as right, so the asked word has to be the first choice.
    const List<Word> choices = withOthers(words[i], words, buttons.count);
    for (const int k : numbers(buttons.count))
      scene.provide(game->picturePath(fmt::format("{}_{}", round, k)), choices[k].picture());
  }
  // didatico1 plays without rings; the methods it inherits from didatico_2 test for empty ones.
  if (std::is_same_v<Rules, didatico1>) return;
  game->bordaCerto = addRing(frame.playArea(), "bordaCerto", look::green, buttons.size);
  game->bordaErrado = addRing(frame.playArea(), "bordaErrado", look::orange, buttons.size);
}

void buildTrueOrFalse(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& shown = lesson.needWords(didatico3::kGoal);
  const List<Word> said = needWords(lesson.entry["said"], shown.count());
  const auto game = addPictureGame<didatico3>(frame, lesson, "Look and listen. Is it true? Tap yes or no.",
                                              linesFor(said, lesson.entry["say"]), {2, 1, {210, 200}, {270, -55}});
  game->imagemExercicio = pictureOn(addCard(frame.playArea(), "imagemExercicio", {}, {-140, -55}, {480, 440}));
  scene.provide(game->picturePath("TF0"), picture("noto/check-mark-button"));
  scene.provide(game->picturePath("TF1"), picture("noto/cross-mark"));
  for (const int i : numbers(shown.count())) {
    scene.provide(game->picturePath(fmt::format("{}_{}", game->nomeGame, i + 1)), shown[i].picture());
    // 0 is the yes button and 1 the no button. A cat shown and a cat named give 0; a cat shown and
    // a dog named give 1.
    game->respostasTF.push_back(shown[i] == said[i] ? 0 : 1);
  }
}

void buildOneSet(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  // As many words as didatico4's goal, so that finding all of them ends the game.
  const List<Word>& words = lesson.needWords(didatico4::kGoal);
  const Buttons buttons{words.count(), 4, {216, 230}};
  // Picture and question share the order of the words: words[2] is imagemExercicio2 and is asked
  // in round 3.
  provideExercisePictures(
      addPictureGame<didatico4>(frame, lesson, "Listen, and tap the picture.", linesOf(lesson), buttons), words);
}

void buildInOrder(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(didatico5::kPictures);
  List<Clip> questions;
  List<std::string> answers;
  for (const Entry& round : lesson.entry["rounds"].items()) {
    questions.push_back(speech(round["say"].text()));
    // A round becomes a string of word indexes: taps on words 3, 0 and 5 give "305". The reference
    // is used in this pass only, because the next emplace_back may move the strings.
    std::string& digits = answers.emplace_back();
    for (const Word& word : course().wordsOf(round["taps"])) {
      if (!words.contains(word)) round.fail("\"" + word.id + "\" is not among the lesson's words");
      digits += std::to_string(words.indexOf(word));
    }
  }
  const auto game = addPictureGame<didatico5>(frame, lesson, "Listen. Tap the pictures in the same order.", questions,
                                              {words.count(), 3, {230, 164}});
  game->respostasCertas = answers;
  provideExercisePictures(game, words);
}

}  // namespace

void addPictureGames(Games& games) {
  games["didatico_2"] = buildNewPictures<didatico_2>;
  games["didatico1"] = buildNewPictures<didatico1>;
  games["didatico3"] = buildTrueOrFalse;
  games["didatico4"] = buildOneSet;
  games["didatico5"] = buildInOrder;
}

}  // namespace moxa
