/*
 * Moves the bear "Urso" through the stage scenes with posted keys, taps and playtest helpers, then
 * compares named positions, scene names, saved lists and debug lines. Arrival means being within
 * 0.1 of a named object. Lesson results live in shared keys rather than in a scene, so they carry
 * over when a stage is opened again. Portals join stages 1 to 12; the last stage ends through
 * finishBook(), which is why many loops stop at kLastStage - 1.
 */
#include "maps/activity_close.h"
#include "maps/kettlor/platformer.h"
#include "maps/kettlor/stage.h"
#include "playtest/kettlor_stages.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class KettlorStages : public GameTest {
 protected:
  static Vec2 at(const std::string& name) { return Session::object(name)->worldPosition(); }
  static bool bearIsAt(const std::string& name) { return glm::distance(at("Urso"), at(name)) < 0.1f; }
  static void finishLessonsOf(int stage) {
    for (const StageLesson& lesson : lessonsOfStage(stage)) lesson.markDone();
  }
  // Posts one key change and steps a frame so that the game sees it. The key stays down until
  // hold() is called again with false.
  void hold(Key key, bool down = true) {
    input().post(KeyInput{key, down});
    app.step();
  }
};

TEST_F(KettlorStages, TheBearCrossesAllThirteenAndComesBackThroughTheEntrances) {
  open("advKtlFase1");
  for (const int stage : numbers(kLastStage, 1)) finishLessonsOf(stage);
  // The lessons were marked after the first open, so the stage is opened again to begin with them
  // done.
  open("advKtlFase1");
  for (const int stage : numbers(kLastStage - 1, 1)) {
    ASSERT_TRUE(bearIsAt("posiInicio")) << stage;
    ASSERT_TRUE(goThroughPortal(app)) << stage;
  }
  EXPECT_EQ(Session::textOf("Leveltxt"), "STAGE: 13");
  finishBook(app);
  EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene));

  open(mapOfChosenBook());
  // Each entrance leads one stage down and must set the bear at that stage's portal. The loop ends
  // at 2 because going back from there reaches stage 1. The number printed on failure is the stage
  // just left.
  for (int stage = kLastStage; stage > 1; --stage) {
    goThroughEntrance(app);
    ASSERT_TRUE(bearIsAt("posiPortal")) << stage;
  }
}

TEST_F(KettlorStages, APortalStaysShutUntilBothLessonsAreDone) {
  for (const int stage : numbers(kLastStage - 1, 1)) {
    open(kettlorStageScene(stage));
    // Stage 1 is tried with no lesson done, the others with exactly one. The index alternates in
    // pairs: stages 2 and 3 give 1, stages 4 and 5 give 0. So odd and even stages are both tried
    // with either lesson missing.
    if (stage > 1) lessonsOfStage(stage)[stage / 2 % 2].markDone();
    controleGeralAdvKettlor::reiniciaFase();
    app.step();
    EXPECT_FALSE(goThroughPortal(app)) << stage;
  }
}

TEST_F(KettlorStages, AFallLeadsBackToTheStartOrToTheCheckpointOnceItIsPassed) {
  open("advKtlFase4");
  // Holds right until the bear is below -2.3, then lets go before waiting, so that it isn't still
  // running when its return position is checked.
  const auto runsIntoTheWater = [&] {
    hold(Key::right);
    app.waitUntil("a fall", [] { return at("Urso").y < -2.3f; });
    hold(Key::right, false);
    app.wait(1);
  };
  runsIntoTheWater();
  EXPECT_TRUE(bearIsAt("posiInicio"));
  runTo(app, at("Checkpoint").x + 2.5f);
  runsIntoTheWater();
  EXPECT_TRUE(bearIsAt("Checkpoint"));
  // The restart button goes to the start even though the checkpoint has been passed.
  app.tap("BT_Reinicia");
  EXPECT_TRUE(bearIsAt("posiInicio"));
}

TEST_F(KettlorStages, TheSpaceBarJumpsOnlyFromTheGroundAndNotBeneathALesson) {
  open("advKtlFase1");
  app.wait(0.5f);
  app.key(Key::space);
  app.wait(0.4f);
  EXPECT_GT(at("Urso").y, at("posiInicio").y + 1);
  // This press comes while the bear is in the air. A second jump from there would keep it up, and
  // it wouldn't be back at the start 0.65 seconds later.
  app.key(Key::space);
  app.wait(0.65f);
  EXPECT_TRUE(bearIsAt("posiInicio"));

  // With another canvas staged on top, neither the jump nor the held right key may reach the bear.
  stageCanvas([](const Ref<Object>&) {});
  app.key(Key::space);
  hold(Key::right);
  app.wait(0.4f);
  EXPECT_TRUE(bearIsAt("posiInicio"));
}

TEST_F(KettlorStages, EachStageOffersTheLessonsOfItsRowAndTheLastStageNone) {
  // Odd stages hold two dictations, even ones a challenge and a dictation: all 18 dictations and 6 challenges.
  const char* rows[] = {"DICTATION_1 DICTATION_2",   "CHALLENGE_1 DICTATION_3",   "DICTATION_4 DICTATION_5",
                        "CHALLENGE_2 DICTATION_6",   "DICTATION_7 DICTATION_8",   "CHALLENGE_3 DICTATION_9",
                        "DICTATION_10 DICTATION_11", "CHALLENGE_4 DICTATION_12",  "DICTATION_13 DICTATION_14",
                        "CHALLENGE_5 DICTATION_15",  "DICTATION_16 DICTATION_17", "CHALLENGE_6 DICTATION_18"};
  const auto opened = [&](int stage, const std::string& marker) {
    open(kettlorStageScene(stage));
    openMarker(app, marker);
    // The lesson is the third scene, after the shelf and the map. For chosen book 47,
    // DICTATION_47_3 splits into three parts and is returned as DICTATION_3. A name of another
    // shape or book is returned whole, so the comparison with the row fails and shows it.
    const List<std::string> parts = split(scenes().nameAt(2), '_');
    EXPECT_EQ(keys::atvJogadaKtl().get(), parseInt(parts.back()).value_or(0));
    return parts.count() == 3 && parts[1] == std::to_string(keys::livroEscolhido.get()) ? parts[0] + "_" + parts[2]
                                                                                        : scenes().nameAt(2);
  };
  for (const int stage : numbers(kLastStage - 1, 1)) {
    EXPECT_EQ(opened(stage, "MarkerA") + " " + opened(stage, "MarkerB"), rows[stage - 1]) << stage;
  }
  open(kettlorStageScene(kLastStage));
  EXPECT_FALSE(find("MarkerA") || find("MarkerB"));
}

TEST_F(KettlorStages, MarkersWorkOnlyNearbyAndABadNumberMarksNothing) {
  open("advKtlFase2");
  find<principalAdventure>("Scripts")->chamaGameCha(1);
  app.step();
  EXPECT_TRUE(isOnMap());

  const TextKey list = keys::kettlorCompletos(LessonKind::CHALLENGE);
  // Only 2 is a place in the list. 0 and 19 lie just outside its two ends, so they must leave it
  // unchanged and account for the two errors.
  for (const int number : {2, 0, 19}) {
    keys::atvJogadaKtl().set(number);
    principalAdventure::completouAtv("C");
  }
  EXPECT_EQ(list.get(), "N|S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N");
  EXPECT_THAT(app.takeErrors(), SizeIs(2));
}

TEST_F(KettlorStages, AFinishedDictationNotesItsListAndEachWayBackTheScenesItTakesDown) {
  DebugLines log{app};
  open("advKtlFase1");
  openMarker(app, "MarkerA");
  const std::string lesson = scenes().nameAt(2);
  principalAdventure::completouAtv("D");
  tiraEleMesmo::cenaSeFecha();
  const std::string list = "S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N";
  EXPECT_THAT(log.from("STR dicsCompletos: " + list, 2),
              ElementsAre("STR dicsCompletos: " + list, "D =======================  >>>>>>>>>>>> dicsCompletos " +
                                                            principalAdventure::nomeJogador()));
  // ElementsAre fixes the order too: the lesson is taken down before the map.
  EXPECT_THAT(log.from("tira Jogo Didatico: " + lesson, 4),
              ElementsAre("tira Jogo Didatico: " + lesson, "Aguarda Tirar Jogo Didatico: " + lesson,
                          "tira Adventure: advKtlFase1", "Aguarda Tirar Adventure: advKtlFase1"));
  app.waitForScene("advKtlFase1", 1);
  EXPECT_THAT(log.take(), Contains("Voltando do jogo didatico"));

  openMarker(app, "MarkerB");
  // Empties the log, so that the next take() holds nothing but the lines of finalizaDidatico().
  log.take();
  controleGeralAdvKettlor::finalizaDidatico();
  EXPECT_THAT(log.take(), ElementsAre("tira Jogo Didatico", "tira Adventure", "Carrega Novo Jogo Adventure"));
  app.waitForScene("advKtlFase1", 1);
  EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene, "advKtlFase1"));
}

TEST_F(KettlorStages, TheShortcutNeedsTheStaffsOwnDomain) {
  logInDemoPupil();
  const auto hasShortcut = [&](const std::string& domain, const std::string& address) {
    app.nextSettings().staffDomain = domain;
    keys::email.set(address);
    open("advKtlFase1");
    return static_cast<bool>(find("pirata"));
  };
  // An empty domain must not match an address that has nothing after its at sign.
  EXPECT_FALSE(hasShortcut("", "ana@"));
  // The domain must be the whole part after the at sign. These have it before the sign, as the
  // front of a longer domain, as the tail of another word, and with no sign at all.
  for (const char* address : {"staff.test@mail.test", "ana@staff.test.evil.test", "ana@notstaff.test", "staff.test"}) {
    EXPECT_FALSE(hasShortcut("staff.test", address)) << address;
  }
  // Upper and lower case make no difference to the match.
  ASSERT_TRUE(hasShortcut("staff.test", "Ana@Staff.test"));
  app.tap("pirata");
  EXPECT_TRUE(bearIsAt("POSI_ATIVIDADES"));
  EXPECT_TRUE(goThroughPortal(app));
}

TEST_F(KettlorStages, AFloatingPlayerDriftsIntoARestartZone) {
  openBook(app, bookOf(Series::kettlor));
  stage([](Scene& scene) {
    const Ref<Object> player = scene.add("Floater", {}, {1, 1});
    player->setTag(kPlayerTag);
    player->add<BoxCollider>();
    // Without gravity the upward speed measured below comes from the controller alone.
    player->add<RigidBody>()->gravityScale = 0;
    player->add<FloatingPlayer2DController>();
    const Ref<Object> zone = scene.add("Zone", {0, 6}, {1, 1});
    addTrigger(zone);
    zone->add<ReiniciaCena>();
  });
  input().setButton("Boost", true);
  hold(Key::up);
  app.wait(0.5f);
  EXPECT_NEAR(find<RigidBody>("Floater")->velocity.y, 5, 0.3);
  // At a speed of about 5 the floater has covered at most some 2.5 units by now, and the zone's
  // centre at 6 is well within another second's reach.
  app.waitForScene(kShelfScene, 1);
}

}  // namespace
}  // namespace moxa
