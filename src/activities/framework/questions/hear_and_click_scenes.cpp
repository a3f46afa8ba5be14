/*
 * Builds three hear-and-click lessons on one pattern: set up the questions, add the lesson's
 * components, make answer boxes that report taps to the controller, and assemble them at their
 * places. Bingo ends on a line of marks, bubbles run two rounds with reshuffled answers, and
 * dressing up reveals a layer for each right answer. Visual feedback hangs on the events judged,
 * answersPlaced and enabled.
 */
#include "activities/framework/questions/add_ons.h"
#include "activities/framework/questions/question_scene.h"
#include "activities/framework/rewards/shelf.h"

// Each of these lessons has a question for each of its words. Their own keys:
//   ask       the question, a sentence frame
//   answer    optional: the sentence that a right answer earns
// The dressing-up lesson asks in the order of its words, and needs a layer in content/pictures/dressing for each.

namespace moxa {
namespace {

using Bingo = scriptApoio_cha_qz2_game1;

Ref<Object> addAnswer(const QuestionScene& frame, const BoxStyle& style, float side, float pictureSide) {
  Ref<Object> answer = addBox(frame.playArea(), "", style, {}, Vec2{side});
  QuestionScene::makeInstance(answer, kAnswer);
  // Its name lacks "Img", so markOf passes over it when it looks for the mark.
  addImage(answer, "Picture", {}, {}, Vec2{pictureSide});
  onClick(answer, [game = frame.game, answer] { game->DispararTriggerResp(answer); });
  return answer;
}

/// Strikes the winning line through.
void addBingoCheer(const QuestionScene& frame, const Ref<Bingo>& bingo, const List<Vec2>& squares) {
  const Ref<Object> cheer = addCover(frame.windows(), "AnimacaoFinal");
  cheer->hide();
  const Ref<Line> stroke = cheer->addChild("Stroke")->add<Line>();
  stroke->color = look::gold.withAlpha(0.7f);
  stroke->width = 44;
  const Ref<Object> banner = addBox(cheer, "Banner", look::button(look::purple), {0, look::kTopLeft.y}, {730, 110});
  addText(banner, "Bingo", "BINGO!", {}, {600, 100}, 80, kWhite);
  // Runs when the cheer is shown, as the winning line is not known while the scene is built. The
  // captured copy of squares outlives the builder's list.
  cheer->add<Script>()->enabled += [=] {
    const Vec2 from = squares[bingo->bestLine().front()];
    const Vec2 to = squares[bingo->bestLine().back()];
    tween(cheer, 0.6f, [=](float t) { stroke->points = {from, glm::mix(from, to, t)}; });
    popIn(banner);
    throwConfetti(cheer);
  };
}

}  // namespace

void buildBingo(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kBoard{50, -62};
  QuestionScene frame{scene, lesson, TipoJogos::SOMCLICAR};
  // 4 * 4 = 16 words, one for each square.
  const int squares = lesson.needWords(Bingo::kSide * Bingo::kSide).count();
  frame.askForEachWord();
  frame.questions.UsarPergRespAleatorio = frame.questions.EhEmbaralharResp = frame.questions.ExibirImgAcerto = true;
  // This picture is what marks a square: the controller puts it into the tapped square's image,
  // where marksOn finds it.
  frame.questions.ImgAcerto = picture("props/bingo-chip");
  frame.activity.TempoAnimFinal = 3.5f;
  // The clip that acertouCompletou plays on a full line.
  scene.provide("Sons/opcao-certa", speech("Bingo! Four in a row!"));

  frame.controller()->add<setaBonus1>();
  const auto bingo = frame.controller()->add<Bingo>();
  bingo->gd = frame.recorder();
  bingo->scriptBase = frame.controller()->get<BaseCtrl>();
  addBox(frame.playArea(), "Board", look::button(look::purple, 36), kBoard, Vec2{560});
  addImage(frame.playArea(), "Drum", picture("props/bingo-drum"), {-420, -150}, {300, 340});
  for (int i = 0; i < squares; ++i) {
    const Ref<Object> square = addAnswer(frame, {look::cream, 20}, 124, 102);
    // The name must contain "Img" for markOf, and the picture starts empty, or the square would
    // count as marked from the start.
    bingo->checkzinhos.push_back(addImage(square, "ImgAcerto", {}, {}, Vec2{120})->get<Image>());
  }
  // Steps of 133 leave 9 between squares of 124. Four of them take 3 * 133 + 124 = 523, which fits
  // the board of 560.
  const auto places = gridPlaces(squares, Bingo::kSide, Vec2{133}, kBoard);
  addBingoCheer(frame, bingo, places);
  frame.addQuestionTitle();
  // Follows the best line, from 0 to 4, and not the number of marks on the board.
  frame.addProgress(Bingo::kSide, [bingo] { return bingo->marksOn(bingo->bestLine()); });
  frame.assemble("Listen and tap. Get four in a row!", {}, places);
}

void buildBubbles(Scene& scene, const Lesson& lesson) {
  constexpr BoxStyle kBubble{kWhite.withAlpha(0.5f), look::kRound, 6, kWhite};
  const List<Vec2> places{{-420, 70}, {-215, -150}, {0, 70}, {215, -150}, {420, 70}};
  constexpr int kRounds = 2;
  QuestionScene frame{scene, lesson, TipoJogos::SOMCLICAR, QuestionScene::Controller::hearAndClick};
  // 5 places in 2 rounds take 10 words, since a closed round drops its questions from the list.
  lesson.needWords(places.count() * kRounds);
  frame.askForEachWord();
  frame.questions.QuantDePerguntas = places.count();
  frame.questions.QuantTurno = kRounds;
  frame.questions.EhEmbaralharResp = frame.questions.EhEmbaralharRespNoJogo = frame.questions.EhContornarObjResp = true;
  frame.controller()->add<setaBonus4>();

  for (const int i : numbers(places.count())) {
    const Ref<Object> bubble = addAnswer(frame, kBubble, 204, 140);
    // outline() expects this component on each answer while EhContornarObjResp is set. It stays
    // off until a tap is judged.
    const Ref<Outline> ring = bubble->add<Outline>();
    ring->radius = look::kRound;
    ring->setEnabled(false);
    // The last value grows from 1.4 to 2.0 over the five bubbles, so they do not move in step.
    bubble->add<Script>()->started += [bubble, i] { bob(bubble, 14, 1.4f + 0.15f * i); };
    // Fires at each reshuffle as well, so the bubbles pop in again, staggered from 0 to 0.24.
    frame.game->answersPlaced += [bubble, i] { popIn(bubble, 0.06f * i); };
  }
  frame.addQuestionTitle();
  // Acertos runs on over both rounds, so the goal is the number of words and not that of one
  // round.
  frame.addProgress(lesson.words.count(), [game = frame.game] { return game->Acertos; });
  frame.assemble("Listen, and tap the bubble.", {}, places);
}

void buildDressingUp(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kFigure{360, 540};
  QuestionScene frame{scene, lesson, TipoJogos::SOMCLICAR};
  // The upper limit of 9 fills three rows in the grid of three columns below.
  const List<Word>& clothes = lesson.needWords(4, 9);
  frame.askForEachWord();
  frame.questions.SumirObjResp = true;
  frame.controller()->add<setaBonus8>();
  const auto wardrobe = frame.controller()->add<complementoCha8_QZ2_main>();
  wardrobe->scriptBase = frame.controller()->get<BaseCtrl>();

  const Ref<Object> figure = addImage(frame.playArea(), "Figure", picture("dressing/child"), {290, -50}, kFigure);
  for (const Word& word : clothes) {
    // Has the same size as the figure, so that each layer lies exactly over it.
    const Ref<Object> worn = addImage(figure, "Worn", picture("dressing/" + word.id), {}, kFigure);
    worn->hide();
    worn->add<Script>()->enabled += [worn] { popIn(worn); };
    // Kept in word order, because clicouImagens looks the layer up by question number.
    wardrobe->ImagensAparecer.push_back(worn);
    const Ref<Object> piece = addAnswer(frame, look::card, 156, 124);
    // Comes on top of the handler from addAnswer: that one has the tap judged, this one dresses
    // the figure.
    onClick(piece, [wardrobe, piece] { wardrobe->clicouImagens(piece); });
    wardrobe->roupas.push_back(piece);
  }
  frame.game->judged += [](const Ref<Object>& piece, bool right) {
    // A wrong piece stays visible, as it can be tapped again for a later question.
    if (right) fadeTo(piece, 0, 0.4f).delay(1);
  };
  frame.addQuestionTitle();
  frame.addProgress(clothes.count(), [game = frame.game] { return game->Acertos; });
  frame.assemble("Listen, and help me get dressed.", {}, gridPlaces(clothes.count(), 3, Vec2{176}, {-170, -55}));
}

}  // namespace moxa
