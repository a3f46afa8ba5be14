/*
 * Covers the question activities: scoring, error limits, checks, typed answers, bingo, links
 * between columns, and aids such as the countdown and draggable pieces. Tests either open a real
 * lesson with start() or build a small one with stageActivity(), whose two cards are right only in
 * list order. Answers go through the game object on "controle", and results are read from its
 * counters, the preferences and the debug log. The aids are staged on their own, without a
 * question game.
 */
#include "activities/framework/countdown.h"
#include "activities/framework/drags.h"
#include "activities/framework/questions/add_ons.h"
#include "activities/framework/questions/pairs.h"
#include "activities/framework/questions/question_scene.h"
#include "activities/framework/questions/shadow_lines.h"
#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct QuestionLessons : GameTest {
  void start(const std::string& lesson) {
    open(lesson);
    app.tap("btStart");
    app.wait(3);
  }
  /// Two answers to a round, in list order, and the final animation.
  void stageActivity(const std::function<void(QuestionScene&)>& adjust) {
    openBook(app, kRombel2);
    keys::CenaChamada.set("Stage");
    stage([adjust](Scene& scene) {
      QuestionScene frame{scene, *course().lesson("CHALLENGE_48_4"), TipoJogos::SOMCLICAR};
      frame.askForEachWord();
      frame.questions.QuantDePerguntas = 2;
      frame.activity.PlayerPrefPontuacao = "best";
      for (int i = 0; i < 2; ++i) {
        const Ref<Object> card = addCard(frame.playArea(), "", {}, {}, Vec2{200});
        QuestionScene::makeInstance(card, kAnswer);
        // A tap hands the card to the game, which decides whether it was the right one at that
        // moment.
        onClick(card, [game = frame.game, card] { game->DispararTriggerResp(card); });
      }
      // Runs after the defaults and before the scene is assembled, so a test can override a
      // setting and have the scene built from it.
      adjust(frame);
      frame.assemble("Listen, and tap the bubble.", {}, {{-200, 0}, {200, 0}});
    });
    app.tap("btStart");
  }
  void tapInTurn(const List<std::string>& names) {
    for (const std::string& name : names) child.tapWhenReady(name);
  }
  static Ref<BaseCtrl> game() { return find<BaseCtrl>("controle"); }

  Child child{app};
};

TEST_F(QuestionLessons, ScoreRulesKeepTheBestScore) {
  // The first rule gives ten times the right answers over the questions: 5 of 6 is 8.3, stored as
  // 8. In the first two rows a fourth error lowers 7 to 6. The other rule gives 10 only if the
  // questions of both rounds are right, 8 of 8, whatever the errors, and otherwise 0. A lower
  // result leaves the earlier 9 in place, and zero questions give 0.
  const struct {
    Calculo rule;
    int questions, rounds, right, errors, before, after;
  } cases[] = {{Calculo::CALCULOPADRAO, 10, 1, 7, 4, 0, 6}, {Calculo::CALCULOPADRAO, 10, 1, 7, 3, 0, 7},
               {Calculo::CALCULOPADRAO, 6, 1, 5, 0, 0, 8},  {Calculo::CALCULOPADRAO, 6, 1, 1, 0, 9, 9},
               {Calculo::CALCULOPADRAO, 0, 1, 0, 0, 0, 0},  {Calculo::GANHARPERDER, 4, 2, 8, 5, 0, 10},
               {Calculo::GANHARPERDER, 4, 2, 7, 0, 0, 0}};
  for (const auto& test : cases) {
    // Set anew for each case, as the stored score takes part in the result.
    prefs().set("best", test.before);
    Uteis::CalcularPontosLicao(
        {{.CalculoEscolhido = test.rule, .NomeCenaScore = "GameScore", .PlayerPrefPontuacao = "best"}},
        {{.QuantDePerguntas = test.questions}}, test.right, test.errors, test.rounds);
    EXPECT_EQ(prefs().get<int>("best"), test.after) << test.right << " of " << test.questions;
  }
}

TEST_F(QuestionLessons, AFailedCheckCostsOneErrorAndRestartsOnlyItsRound) {
  stageActivity([](QuestionScene& frame) {
    frame.activity.ExisteBtnCheck = true;
    frame.questions.QuantTurno = 2;
  });
  // Round one passes its check with two right answers. Round two is answered in the wrong order,
  // fails its check and starts over, and then gets its first answer right.
  tapInTurn({"Resposta0", "Resposta1", "BtnChecar", "Resposta1", "Resposta0", "BtnChecar", "Resposta0"});
  // Two from the first round and one from the repeated second: the failed try left nothing behind.
  EXPECT_EQ(game()->Acertos, 3);
  tapInTurn({"Resposta1", "BtnChecar"});
  app.waitForScene("GameScore2");
  EXPECT_EQ(prefs().get<std::string>("PontosGuardados"), "4|1|2");
  // Four right answers count against the two questions of a single round, 4 * 10 / 2, so a lesson
  // with two rounds can go past 10.
  EXPECT_EQ(prefs().get<int>("best"), 20);
}

TEST_F(QuestionLessons, TheErrorLimitEndsTheActivityAndARestartReloadsIt) {
  stageActivity([](QuestionScene& frame) { frame.questions.QuantErrosPermitidos = 2; });
  prefs().set("best", 9);
  tapInTurn({"Resposta1"});
  game()->ReiniciarJogo();
  // One frame lets the restart take effect before the stored score is read; the 9 is then gone.
  app.step();
  EXPECT_EQ(prefs().get<int>("best"), 0);
  tapInTurn({"btStart", "Resposta1", "Resposta1"});
  app.waitForScene("GameScore2");
  // Two errors, not three: the one made before the restart was dropped, so it took two more to
  // reach the limit.
  EXPECT_EQ(prefs().get<std::string>("PontosGuardados"), "0|2|2");
  EXPECT_EQ(scenes().count(), 2);
}

TEST_F(QuestionLessons, SettingsSurviveTheWayToTheirAssetFormAndBack) {
  stageActivity([](QuestionScene& frame) { frame.activity.ExisteBtnCheck = true; });
  Scene& scene = game()->scene();
  const auto back = IPerguntasPadrao::varPergPadraoObj(scene, *IPerguntasPadrao::ICarregaVariaveisPergPadrao(scene));
  // The ten questions must come back complete and with their positions, the last at index 9.
  ASSERT_THAT(back.ListaPerguntas, SizeIs(10));
  EXPECT_EQ(back.ListaPerguntas[9]->Posicao, 9);
  // This is a copy, so the change below reaches the scene only when it is handed back through
  // IAlteraVariaveisPadrao().
  VarPadrao asset = *IVarPadrao::ICarregaVariaveisPadrao(scene);
  asset.ExisteBtnSom = false;
  IVarPadrao::IAlteraVariaveisPadrao(scene, asset);
  EXPECT_TRUE(find("BtnChecar"));
  EXPECT_FALSE(find("BtnSom"));
}

TEST_F(QuestionLessons, EachShowsItsOwnPrizeAndItsBackButtonCompletesNothing) {
  for (const int number : {1, 4, 8, 10}) {
    start(lessonSceneName(kRombel2, LessonKind::CHALLENGE, number));
    // The prize number is stored as soon as the lesson is running, so it says nothing about
    // completion.
    EXPECT_EQ(prefs().get<int>("GG_qz2"), number);
    app.tap("BT_Voltar");
    app.waitUntil("the map", isOnMap);
    EXPECT_FALSE(isLessonDone(LessonKind::CHALLENGE, number));
  }
}

TEST_F(QuestionLessons, BingoNeedsAWholeLineAndEndsWithNoAnswerRunning) {
  start("CHALLENGE_48_1");
  const auto marks = find<scriptApoio_cha_qz2_game1>("controle")->checkzinhos;
  for (const int square : numbers(16)) {
    // On a grid of four by four, the squares left out take one from each row, each column and both
    // diagonals, so twelve marks still make no whole line.
    if (!List<int>{0, 6, 11, 13}.contains(square)) marks[square]->picture = picture("props/bingo-chip");
  }
  app.wait(6);
  ASSERT_FALSE(find("AnimacaoFinal"));
  app.heard.clear();
  // Square 0 completes the first row, the first column and a diagonal at the same moment, yet the
  // sound below may play only once.
  marks[0]->picture = picture("props/bingo-chip");
  app.waitForScene("GameScore2", 5);
  EXPECT_EQ(std::ranges::count(app.heard, "Sons/opcao-certa", &Clip::path), 1);
}

TEST_F(QuestionLessons, TypedWordsFillTheirBlanksAndMustMatchExactly) {
  start("CHALLENGE_48_10");
  // Differs from the answer only in its capital, which is enough for a miss.
  app.type("Cup");
  EXPECT_EQ(Session::textOf("Pergunta0"), "My Cup is clean. ");
  app.key(Key::enter);
  // The second press comes while the first is being judged and must not cost another error.
  app.key(Key::enter);
  app.wait(4);
  EXPECT_EQ(game()->Erros, 1);
  // The wrong word stays in the field after the miss and has to be deleted before the next try.
  for (int letter = 0; letter < 3; ++letter) app.key(Key::backspace);
  for (const char* word : {"cup", "pot", "jar"}) {
    app.type(word);
    app.key(Key::enter);
    app.wait(7);
  }
  app.type("egg");
  // Moves to the second blank; the first keeps its word and the second is still open. Going back
  // to the first brings "egg" into the input field again.
  app.tap("btnResp1");
  EXPECT_EQ(Session::textOf("Pergunta0"), "Put the egg in the ____ now. ");
  app.tap("btnResp0");
  EXPECT_EQ(Session::textOf("InputField"), "egg");
}

TEST_F(QuestionLessons, ALinkNeedsAFreeItemOfTheOtherColumnAndClearingRemovesAll) {
  start("CHALLENGE_47_11");
  const auto lines = find<Ligar>("controle");
  const auto link = [&](const char* from, const char* to) { app.drag(find(from), find(to)); };
  // Only the second of these four links holds. The first joins two items of one column, the third
  // starts from an item already linked, and the last ends on one.
  link("Esquerda0", "Esquerda1");
  link("Direita1", "Esquerda0");
  link("Esquerda0", "Direita2");
  link("Esquerda2", "Direita1");
  EXPECT_EQ(lines->links(), 1);
  app.tap("BtnLimpar");
  // Works because clearing has freed both items. One pair is not the whole task, so the OK button
  // stays off.
  link("Esquerda0", "Direita1");
  EXPECT_EQ(lines->links(), 1);
  EXPECT_FALSE(lines->BtnOK->interactable);
}

TEST_F(QuestionLessons, EachRoundButTheLastNotesThatTheActivityGoesOn) {
  DebugLines log{app};
  stageActivity([](QuestionScene& frame) { frame.questions.QuantTurno = 3; });
  tapInTurn({"Resposta0", "Resposta1", "Resposta0", "Resposta1", "Resposta0", "Resposta1"});
  app.waitForScene("GameScore2");
  // Three rounds give two notes, as the last one ends the activity instead.
  EXPECT_EQ(std::ranges::count(log.take(), "False"), 2);
}

TEST_F(QuestionLessons, APairBeingJoinedNotesTheEndsAndTheSlotOfItsLine) {
  DebugLines log{app};
  start("CHALLENGE_47_4");
  const auto pairs = find<LigarCtrl>("controle");
  for (const int slot : {0, 1}) {
    // Crosses the columns, 0 to 1 and 1 to 0, so that the slot noted cannot be confused with the
    // index of the answer.
    app.drag(pairs->ListaLinhasRectPer[slot], pairs->ListaLinhasRectResp[1 - slot]);
    app.wait(0.5f);
    const List<Vec2> ends = pairs->ListaLinhas[slot]->points;
    ASSERT_THAT(ends, SizeIs(2));
    const auto end = [&](int i) { return fmt::format("posi {}:({}, {})", i + 1, ends[i].x, ends[i].y); };
    EXPECT_THAT(log.from(end(0), 3), ElementsAre(end(0), end(1), std::to_string(slot)));
    // Empties the log so that the next search sees only the notes of the second pair.
    log.take();
  }
}

TEST_F(QuestionLessons, ALineDrawnFromTheLeftColumnNotesWhereItBegins) {
  DebugLines log{app};
  start("CHALLENGE_47_11");
  // This line starts in the right column and must leave no note; the next one starts in the left
  // column and must.
  app.drag(find("Direita0"), find("Esquerda1"));
  app.drag(find("Esquerda0"), find("Direita1"));
  EXPECT_THAT(log.take(), testing::AllOf(Contains("Esquerda0"), Not(Contains("Direita0"))));
}

using LessonAids = GameTest;

TEST_F(LessonAids, TheCountdownHoldsWhileTheBackButtonIsOffAndEndsOnce) {
  int ends = 0;
  stageCanvas([&](const Ref<Object>& canvas) {
    addBackButton(canvas, [] {});
    const auto clock = canvas->add<Extra_Cronometro>();
    clock->Tempo = 2;
    clock->IniciaAutomaticamente = true;
    clock->campoTexto = addText(canvas, "Time", "", {}, {100, 50}, 30);
    clock->executaQuandoAcaba += [&] { ++ends; };
  });
  app.wait(1.5f);
  // Holds the clock at 1. The three seconds that follow would be more than enough to finish if it
  // still ran.
  find<Button>("BT_Voltar")->interactable = false;
  app.wait(3);
  EXPECT_EQ(Session::textOf("Time"), "1");
  find<Button>("BT_Voltar")->interactable = true;
  app.wait(1);
  // The clock has now run for about 2.5 seconds and has not yet reported its end.
  EXPECT_EQ(ends, 0);
  app.wait(4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Session::textOf("Time"), "0");

  find<Extra_Cronometro>("Canvas")->Inicia();
  // Stopping right after a new start must not report a second end.
  find<Extra_Cronometro>("Canvas")->Para();
  app.wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(LessonAids, PiecesGoBackOnlyWhenTheyAreSetUpTo) {
  int releases = 0;
  stage([&](Scene& scene) {
    scene.add("controle")->add<DragAndDropCtrl>();
    const Ref<Object> canvas = scene.addCanvas();
    const auto piece = [&](const char* name, float x) { return canvas->addChild(name, {x, 0}, Vec2{90}); };
    piece("returns", -400)->add<DragAndDrop>()->executaQuandoSolta += [&] { ++releases; };
    const auto upright = piece("upright", -200)->add<DragAndDrop>();
    upright->Volta = false;
    upright->somenteY = true;
    piece("free", 0)->add<DragAndDropUtil>();
    piece("slotted", 200)->add<DragAndDropUtil>()->PosicaoOriginalObj = piece("slot", 200);
  });
  // The same drag of (50, 100) has four results: back to the start, upward only, moved in full,
  // and back to the slot.
  const std::pair<const char*, Vec2> ends[] = {
      {"returns", {-400, 0}}, {"upright", {-200, 100}}, {"free", {50, 100}}, {"slotted", {200, 0}}};
  for (const auto& [name, end] : ends) {
    app.drag(find(name)->worldPosition(), find(name)->worldPosition() + Vec2{50, 100});
    EXPECT_LT(glm::distance(find(name)->position, end), 0.1f) << name;
  }
  EXPECT_EQ(releases, 1);
  // Matches the two DragAndDrop pieces; the two with DragAndDropUtil add no entry.
  EXPECT_THAT(find<DragAndDropCtrl>("controle")->ListaBackPosicoesObj, SizeIs(2));
}

}  // namespace
}  // namespace moxa
