/*
 * Plays the Rombel challenge lessons through the running app and checks their results, sounds,
 * debug lines and screens. Some tests go through the whole course and pick lessons by game, others
 * open a single lesson and tap or drag by object name, and a few stage a small scene for a script
 * on its own. The Challenges fixture supplies the shared moves, and its Child finds and gives the
 * right answers. Timed waits matter throughout, because many games ignore input while a clip
 * plays.
 */
#include "activities/rombel_challenge/challenges.h"

#include <map>
#include <set>

#include "activities/rombel_challenge/answer_buttons.h"
#include "activities/rombel_challenge/jigsaw_piece.h"
#include "activities/rombel_challenge/picture_games.h"
#include "activities/rombel_challenge/picture_lessons.h"
#include "activities/rombel_challenge/picture_quiz.h"
#include "activities/rombel_challenge/sound_match.h"
#include "activities/rombel_challenge/written_quiz.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Challenges : GameTest {
  Child child{app};

  void start(const std::string& lesson) {
    open(lesson);
    app.tap("btStart");
  }
  void drag(const std::string& piece, const std::string& target) {
    // A piece does not move while a clip plays, so this waits for silence as well as for the piece
    // to be reachable.
    app.waitUntil(piece, [&] { return Session::isReachable(find(piece)) && mixer().voices().empty(); });
    app.wait(0.1f);
    app.drag(find(piece), find(target));
  }
  /// Opens a lesson with its game swapped for one that no lesson carries.
  void startAs(const std::string& game, const std::string& scene) {
    Games games;
    addRombelChallenges(games);
    // The game comes from the table by its own name; the lesson named by `scene` only lends it its
    // content.
    stage([&](Scene& stage) { games.at(game)(stage, *course().lesson(scene)); });
    app.tap("btStart");
  }
};

// Plays each lesson twice, first leaving early and then solving it, and expects one record from
// each: 0 points and then 100.
TEST_F(Challenges, EachEndsOnceOnItsBooksShelfWithItsOwnPrizeAndLeftEarlyCompletesNothing) {
  // Offline, so that the results are still in the queue when the test reads them.
  app.school().goOffline();
  Games games;
  addRombelChallenges(games);
  for (const Lesson& lesson : bakedAssets().course->lessons()) {
    if (!games.contains(lesson.game)) continue;
    SCOPED_TRACE(lesson.scene);
    start(lesson.scene);
    // The queue is kept per kind of lesson, so records from an earlier lesson of the same kind
    // would otherwise be counted here.
    keys::resultQueue(lesson.kind).set("");
    app.wait(3);
    app.tap("BT_Voltar");
    EXPECT_TRUE(isOnMap());
    EXPECT_FALSE(isLessonDone(lesson.kind, lesson.number));

    open(lesson.scene);
    child.solve();
    EXPECT_EQ(keys::reward(lesson.book.id, lesson.number).get(), std::to_string(lesson.number));
    EXPECT_THAT(ResultQueue{lesson.kind}.records(),
                ElementsAre(testing::Field(&ResultRecord::points, 0), testing::Field(&ResultRecord::points, 100)));
  }
}

TEST_F(Challenges, EachWritesItsClosingLineOnceAsItLeaves) {
  // Keyed by game and not by lesson. The comparison is exact, so the different capitals of these
  // lines matter.
  const std::map<std::string, std::string> endLines{{"ScriptPrincipal_cha_Game9", "AcabouJogo"},
                                                    {"qz2_cha_ScriptPrincipal_g3", "AcabouJogo"},
                                                    {"qz2_cha_ScriptPrincipal_g5", "Acabou"},
                                                    {"qz2_cha_ScriptPrincipal_g7", "ACABOU"},
                                                    {"ScriptPrincipal_cha_48_Game12", "Acabou"},
                                                    {"didatico_2", "AcabouJogo"},
                                                    {"didatico3", "Acabou"},
                                                    {"didatico4", "Acabou"},
                                                    {"didatico5", "AcabouJogo"},
                                                    {"cha5", "Acabou"},
                                                    {"cha6", "AcabouJogo"},
                                                    {"cha7", "AcabouJogo"},
                                                    {"cha9", "ACABOU"},
                                                    {"cha11", "Acabou"}};
  DebugLines debug{app};
  std::set<std::string> played;
  for (const Lesson& lesson : bakedAssets().course->lessons()) {
    if (!endLines.contains(lesson.game)) continue;
    SCOPED_TRACE(lesson.scene);
    played.insert(lesson.game);
    open(lesson.scene);
    child.solve();
    EXPECT_EQ(std::ranges::count(debug.take(), endLines.at(lesson.game)), 1);
  }
  // Fails if a game in the table belongs to no lesson; otherwise its line would go unchecked
  // without notice.
  EXPECT_EQ(played.size(), endLines.size());
}

TEST_F(Challenges, TheDebugLogCountsRightAnswersAsEachLessonCountsThem) {
  DebugLines debug{app};
  // Solves the whole lesson and returns the debug lines that start with the prefix, in the order
  // written.
  const auto counts = [&](const std::string& lesson, const std::string& prefix) {
    open(lesson);
    child.solve();
    return debug.takeStarting(prefix);
  };
  // A picture quiz of four pictures counts at the tap; those of three once the right clip has played.
  EXPECT_EQ(counts("CHALLENGE_49_5", "Acerto eh: ").front(), "Acerto eh: 1");
  EXPECT_EQ(counts("CHALLENGE_49_9", "Acerto eh: ").front(), "Acerto eh: 0");
  EXPECT_THAT(counts("CHALLENGE_49_8", "Acertos eh: "), SizeIs(10));
  EXPECT_THAT(counts("CHALLENGE_48_2", "Acertos eh: "), IsEmpty());
  EXPECT_THAT(counts("CHALLENGE_49_3", "Acertos = "),
              ElementsAre("Acertos = 1", "Acertos = 2", "Acertos = 3", "Acertos = 4", "Acertos = 5", "Acertos = 6",
                          "Acertos = 7"));
}

TEST_F(Challenges, ARightPairCountsOnlyInItsTurn) {
  start("CHALLENGE_49_10");
  // The picture and the button belong together, but it is not yet their turn, so the error sound
  // is expected.
  drag("imagemCG22", "btSomCG22");
  EXPECT_EQ(app.heard.back().path, "Sons/erro");

  start("CHALLENGE_48_5");
  drag("imagemCG22", "btSomCG22");
  // Here the error sound is looked for after a short wait, unlike in the lesson above.
  app.wait(0.2f);
  EXPECT_EQ(app.heard.back().path, "Sons/erro");

  start("CHALLENGE_49_11");
  child.tapWhenReady("pontoBaixo2");
  app.tap("pontoCima2");
  EXPECT_EQ(app.heard.back().path, "Sons/erro");
  // Brackets the life of the wrong line: still there after 1.8 s, gone by 2.1 s.
  app.wait(1.8f);
  EXPECT_TRUE(find("linha1"));
  app.wait(0.3f);
  EXPECT_FALSE(find("linha1"));
}

TEST_F(Challenges, APictureStaysPutWhileAClipPlaysAndTheButtonsSpeakAgainAfterAWrongDrop) {
  start("CHALLENGE_49_8");
  app.tap("btSomCG23");
  app.wait(0.1f);
  // Uses the app's own drag, because the fixture's would wait for the clip to end and miss the
  // case under test.
  app.drag(find("imagemCG23"), find("btSomCG23"));
  EXPECT_EQ(find<SoundMatch>("controle")->matches(), 0);

  // A wrong drop on purpose. The button must then play its own clip again when tapped.
  drag("imagemCG23", "btSomCG24");
  app.wait(1);
  app.tap("btSomCG24");
  app.wait(0.1f);
  EXPECT_EQ(app.heard.back().path, "Sons/fun_qz3_l8_4");
}

TEST_F(Challenges, ADoubleTapOrATapDuringARepeatCountsOnce) {
  start("CHALLENGE_49_6");
  app.waitUntil("the question", [] { return Session::isReachable(find("resposta0")); });
  // Keeps the point and not the button, so that both taps land on the same spot whatever the first
  // one changes.
  const Vec2 right = Session::pointOn(child.byEar(Child::reachable("resposta")));
  app.tap(right);
  app.tap(right);
  app.wait(2);
  EXPECT_EQ(find<AnswerButtonQuiz>("controle")->roundsWon(), 1);

  start("CHALLENGE_47_5");
  child.tapWhenReady("BTRepetir");
  const Ref<Object> toy = child.byEar(Child::reachable("btn-objeto"));
  // Twelve taps spread over more than a second, while the repeated clip plays. Together they may
  // find one toy at most.
  for (int tap = 0; tap < 12; ++tap) {
    app.tap(toy);
    app.wait(0.1f);
  }
  app.wait(5);
  EXPECT_EQ(find<Licao5>("controle")->toysFound(), 1);
}

TEST_F(Challenges, EveryTangramIsMadeOfTheSevenTruePiecesAndNoneOverlap) {
  for (const Entry& figure : course().table("tangrams").items()) {
    List<Polygon> pieces(7);
    List<float> areas;
    for (const Entry& piece : figure["pieces"].items()) {
      // The number of areas so far is the index of the current piece, so this must come before the
      // new area is appended below.
      auto& corners = pieces[areas.count()].corners;
      for (const Entry& corner : piece.items()) corners.push_back(corner.point());
      float& area = areas.emplace_back();
      for (const int i : numbers(corners.count())) {
        const Vec2 next = corners[(i + 1) % corners.count()];
        // The shoelace formula: (0,0), (2,0), (0,2) sums to 4 / 2 = 2, the area of a large
        // triangle. The sign depends on the direction of the corners, hence the absolute value
        // afterwards.
        area += (corners[i].x * next.y - corners[i].y * next.x) / 2;
      }
      area = std::abs(area);
    }
    // Compared in order, so each figure must list its pieces as two large, three middle and two
    // small ones. The areas add up to 8.
    EXPECT_THAT(areas, testing::Pointwise(testing::FloatNear(0.01f), List<float>{2, 2, 1, 1, 1, 0.5f, 0.5f}));
    for (int cell = 0; cell < 70 * 70; ++cell) {
      // Tests 4900 points, 0.1 apart, from (-1.977, -1.034) to (4.923, 5.866). The uneven start
      // keeps them off edges at round coordinates, where two touching pieces might both accept a
      // point.
      const Vec2 point = Vec2{cell % 70, cell / 70} * 0.1f - Vec2{1.977f, 1.034f};
      ASSERT_LE(std::ranges::count_if(pieces, [&](Polygon& piece) { return piece.acceptsHit(point); }), 1)
          << figure.place();
    }
  }
}

TEST_F(Challenges, ThePrototypeStopsAfterItsAllowanceAndHandsNothingOver) {
  startAs("didatico1", "CHALLENGE_49_1");
  const auto game = find<didatico1>("controle");
  game->minimoErrosNum = 1;
  for (const char* card : {"0", "0", "1", "0", "2"}) child.tapWhenReady(std::string{"alternativa"} + card);
  app.wait(10);
  // Whole-number division: 30 / 8 gives 3.
  EXPECT_EQ(game->pontos, 3 * 10 / 8);
  EXPECT_THAT(Child::reachable("alternativa"), IsEmpty());
  // The staged scene is still the only one, so no score scene was opened.
  EXPECT_THAT(scenes().names(), ElementsAre("Stage"));
}

TEST_F(Challenges, APictureGameEndedByItsMissesRecordsItsRightAnswersAndEarnsNoPrize) {
  app.school().goOffline();
  open("CHALLENGE_49_1");
  // Changed after the lesson has opened but before it starts, so that a few wrong cards are enough
  // to end it.
  find<didatico_2>("controle")->minimoErrosNum = 2;
  app.tap("btStart");
  for (const char* card : {"0", "1", "2", "1"}) child.tapWhenReady(std::string{"alternativa"} + card);
  app.waitForScene("GameScore3", 10);
  app.wait(3);
  EXPECT_THAT(ResultQueue{LessonKind::CHALLENGE}.records(),
              ElementsAre(testing::Field(&ResultRecord::points, 1 * 100 / 8)));
  EXPECT_FALSE(isLessonDone(LessonKind::CHALLENGE, 1));
  EXPECT_THAT(Child::reachable("recompensa"), IsEmpty());
  EXPECT_THAT(app.heard, Contains(testing::Field(&Clip::words, "Play the lesson again to win a prize.")));
  app.tap("BtnContinuar");
  app.waitUntil("the map", isOnMap);
}

TEST_F(Challenges, TheCopyOfTheDotsGameHasItsOwnWords) {
  // Runs cha11_2 on the content of another lesson; the path of the clip heard shows that it has
  // words of its own.
  startAs("cha11_2", "CHALLENGE_48_12");
  app.tap("imagemCima2");
  EXPECT_EQ(app.heard.back().path, "Sons/cha_qz3_l11_1");
}

TEST_F(Challenges, TheWrittenQuizAllowsTwoRepeatsAndEndsAtTheThirdMiss) {
  // Declared outside the builder because the button handlers hold it by reference and run after
  // the builder has returned.
  Ref<teste> quiz;
  stageCanvas([&](Ref<Object> canvas) {
    quiz = canvas->add<teste>();
    const Word& cow = course().word("cow");
    // Every round is the same, with "cow" as the right answer, so the test can choose hits and
    // misses freely.
    quiz->PreencheLista.assign(teste::kRounds, {{"cow", "pig", "hen"}, "cow", cow.clip(), cow.picture()});
    quiz->ImagemResp = canvas->addChild("Picture")->add<Image>();
    quiz->BtnRepete = onClick(addSoundButton(canvas, "Repeat", look::kBottomRight, 100), [&] { quiz->RepeteSom(); });
    for (const int id : numbers(3)) {
      quiz->GuardaBotao.push_back(addTextCard(canvas, "Answer", "", {-400, id * 120}, {200, 100}));
      // The index is captured by value, since the loop variable is gone by the time a button is
      // tapped.
      onClick(quiz->GuardaBotao[id], [&, id] { quiz->VerificaAcerto(id); });
    }
  });
  child.tapWhenReady("Repeat");
  child.tapWhenReady("Repeat");
  app.wait(2);
  EXPECT_FALSE(quiz->BtnRepete->interactable);

  // Four right answers and three wrong ones, with the third miss last, so the quiz must not end
  // before the final tap.
  for (const char* answer : {"cow", "pig", "cow", "cow", "hen", "cow", "pig"}) {
    app.waitUntil("the answers", [] { return Child::reachable("Answer").count() == 3; });
    for (const auto& button : quiz->GuardaBotao) {
      // Finds the button by its text, so the test does not depend on where each answer is placed.
      if (button->firstInside<Text>()->text == answer) app.tap(button);
    }
  }
  app.wait(5);
  EXPECT_EQ(quiz->pontos, 5);
  EXPECT_THAT(Child::reachable("Answer"), IsEmpty());
}

TEST_F(Challenges, TheSmallScriptsTitleStartAndCloseAScene) {
  stageCanvas([&](Ref<Object> canvas) {
    addText(canvas, "titulo-licao", "", {0, 300}, {400, 80}, 40);
    canvas->add<LicaoPrincipal>()->TituloLicao = "Lição 2";
    const Ref<Object> close = criaBotao::novoBotao(canvas, {200, 100}, 40, look::ink, "Close");
    onClick(close, fecharQZ3::fechar);
    const auto starter = canvas->add<qz2_cha7>();
    starter->fundoEspera = addCover(canvas, "Cover");
    starter->btStart = addSoundButton(canvas, "btStart", {300, 0}, 100);
    onClick(starter->btStart, [starter] { starter->ComecaJogo(); });
  });
  // Names the scene that the Close button is to shut, and so must be set before that button is
  // tapped.
  keys::CenaChamada.set("Stage");
  // The title is put into capitals, accented letters included.
  EXPECT_EQ(find<Text>("titulo-licao")->text, "LIÇÃO 2");
  app.tap("btStart");
  app.tap("Close");
  EXPECT_THAT(scenes().names(), IsEmpty());
}

TEST_F(Challenges, ThePieceThatGoesByTagStaysOnScreenAndOnlyOnItsOwnPlace) {
  int placed = 0;
  stageCanvas([&](Ref<Object> canvas) {
    for (const auto& [name, x] : {std::pair{"Own", 300}, {"Other", -300}, {"Piece", 0}}) {
      const Ref<Object> object = canvas->addChild(name, {x, 0}, {100, 100});
      // "Own" and "Piece" share tag "a", while "Other", on the left, gets "b". The match goes by
      // tag and not by name.
      object->setTag(x < 0 ? "b" : "a");
      addTrigger(object);
    }
    canvas->child("Other")->add<colisaoChallenge_48_6>();
    canvas->child("Piece")->add<dragAndDrop_qz1_L3>()->placed += [&] { ++placed; };
  });
  app.drag(find("Piece"), find("Other"));
  // The piece was refused, and the script on "Other" has moved that object instead.
  EXPECT_EQ(find("Other")->position.y, 295);
  app.press(kScreenCenter);
  // Close to the edge of the screen the piece does not follow the pointer: it is still at its
  // origin before the release.
  app.moveTo({640, 715});
  EXPECT_EQ(find("Piece")->position, Vec2{});
  app.release({640, 715});
  EXPECT_EQ(placed, 0);

  app.drag(find("Piece"), find("Own"));
  EXPECT_EQ(placed, 1);
  // A right drop snaps the piece exactly onto its place, wherever the pointer let go.
  EXPECT_EQ(find("Piece")->position, find("Own")->position);
}

}  // namespace
}  // namespace moxa
