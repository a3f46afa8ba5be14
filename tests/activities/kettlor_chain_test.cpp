/*
 * Plays challenges part by part, right or wrong on demand, and checks what they count, show, store
 * and open on the stage. playParts() drives the open challenge up to its score panel, closeScore()
 * leads back to the map, and restartOnStage() opens the map again so that marker and portal depend
 * on what was stored. The remaining tests look at single parts: the keypad's debug notes, a card
 * dropped during the question, a repeated tap and the ways to leave.
 */
#include "playtest/kettlor_chain.h"

#include "activities/kettlor/cards.h"
#include "maps/kettlor/stage.h"
#include "playtest/kettlor_stages.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class KettlorChain : public GameTest {
 protected:
  /// Wins or loses the next parts of the open challenge.
  void playParts(int count, bool wrong) {
    // The start window is there only before the first part, so a later call in the same challenge
    // goes straight on.
    if (find("StartWindow")) app.tap("btStart");
    child.lookAtTopScene();
    // Stops early at the score panel, so a count above the length of the chain, such as 10, plays
    // it to the end.
    for (; count > 0 && !find("painelScore"); --count) playChainPart(child, [wrong] { return wrong; });
  }
  static std::pair<int, int> counters() { return {keys::acertosCalc.get(), keys::errosCalc.get()}; }
  static bool markerShowsDone() { return find<Image>("MarkerA")->picture.name().ends_with("-done"); }
  void closeScore() {
    child.tapWhenReady("BtnFecharScore");
    app.waitUntil("the stage", isOnMap);
  }
  void restartOnStage() {
    open(mapOfChosenBook());
    app.wait(0.1f);
  }

  Child child{app};
};

TEST_F(KettlorChain, OnlyAPassedChallengeOpensThePortalAndOutlastsARestart) {
  open("advKtlFase2");
  // With this dictation done, whether the portal opens turns on the challenge alone.
  StageLesson{LessonKind::DICTATION, 3}.markDone();
  openMarker(app, "MarkerA");
  // Two parts lost and two won make 50%, which fails; the second attempt loses one and wins three,
  // and its 75% passes.
  playParts(2, true);
  playParts(2, false);
  EXPECT_EQ(Session::textOf("pcent"), "50%");
  EXPECT_TRUE(find("tryagain"));
  closeScore();
  EXPECT_FALSE(markerShowsDone());
  EXPECT_FALSE(goThroughPortal(app));

  restartOnStage();
  EXPECT_FALSE(markerShowsDone());
  openMarker(app, "MarkerA");
  playParts(1, true);
  playParts(3, false);
  EXPECT_EQ(Session::textOf("pcent"), "75%");
  closeScore();
  EXPECT_NEAR(find("Urso")->position.x, find("POSI_ATIVIDADES")->position.x, 0.01);
  EXPECT_TRUE(markerShowsDone());

  restartOnStage();
  EXPECT_TRUE(markerShowsDone());
  EXPECT_TRUE(goThroughPortal(app));
}

TEST_F(KettlorChain, EveryKindOfPartThatIsLostCountsOnceAndMovesOn) {
  // Only the sentence cannot be lost; the magnifier does not count, and each balloon does.
  const std::map<std::string, std::pair<int, int>> expected{
      {"CHALLENGE_51_2", {0, 4}}, {"CHALLENGE_51_4", {0, 6}}, {"CHALLENGE_51_5", {0, 5}}, {"CHALLENGE_51_6", {1, 6}}};
  for (const auto& [scene, wonAndLost] : expected) {
    open(scene);
    playParts(10, true);
    app.wait(4);
    EXPECT_EQ(counters(), wonAndLost) << scene;
    EXPECT_TRUE(find("tryagain")) << scene;
  }
}

TEST_F(KettlorChain, TheKeypadNotesTheNumberAskedAtEachKeyAndHowThePartEnded) {
  DebugLines debug{app};
  open("CHALLENGE_51_5");
  playParts(1, false);
  // Throws away the lines of the first part, so that what follows comes from the keypad alone.
  debug.take();
  playParts(1, true);
  const List<std::string> lines = debug.take();
  List<std::string> asked;
  for (const std::string& line : lines) {
    // A line of exactly two digits is taken for the number asked.
    if (line.size() == 2 && std::ranges::all_of(line, [](char c) { return std::isdigit(c) != 0; }))
      asked.push_back(line);
  }
  // A try takes two keys and the number is noted at both, hence two lines for a miss. They must
  // agree, since a miss does not change the number.
  ASSERT_THAT(asked, SizeIs(2 * kMissesThatLose));
  EXPECT_THAT(asked, testing::Each(asked.front()));
  EXPECT_THAT(lines, Contains("Fim do jogo 4: perdeu"));
}

TEST_F(KettlorChain, TheScoreShowsHalvesRoundedUpAndStoresThemRoundedToEven) {
  // The fields are won, lost, text shown, number stored and whether it passes. 5 of 8 is 62.5,
  // shown as 63 but stored as 62; 3 of 8 is 37.5, and both ways give 38. With no parts at all the
  // result is 0.
  const std::vector<std::tuple<int, int, std::string, int, bool>> cases{
      {5, 3, "63%", 62, false}, {1, 7, "13%", 12, false}, {3, 5, "38%", 38, false}, {2, 1, "67%", 67, false},
      {0, 0, "0%", 0, false},   {7, 3, "70%", 70, true},  {21, 9, "70%", 70, true}, {7, 1, "88%", 88, true}};
  for (const auto& [won, lost, shown, stored, passes] : cases) {
    open("CHALLENGE_51_1");
    find("Game")->allInside<ChainPart>().back()->score.show(won, lost);
    EXPECT_EQ(Session::textOf("pcent"), shown);
    EXPECT_EQ(keys::totalJogo.get(), stored);
    EXPECT_EQ(static_cast<bool>(find("congrat")), passes) << shown;
    // A pass is stored and outlasts reopening, so the failing cases come first; one placed after a
    // pass could find the lesson already done.
    EXPECT_EQ((StageLesson{LessonKind::CHALLENGE, 1}.isDone()), passes) << shown;
  }
}

TEST_F(KettlorChain, ACardDroppedWhileTheQuestionPlaysIsNotPlaced) {
  open("CHALLENGE_51_2");
  playParts(3, false);
  child.awaitTurn();
  const Ref<Game6_pt10> part = findFirst<Game6_pt10>();
  const Vec2 place = tapArea(*findTagged(kCardPlaceTag)[0]).center();
  app.press(Session::pointOn(part->cards[0]));
  app.moveTo(place);
  // Starts the question while the card is held, so the release falls within the sound.
  part->ClickAudio();
  app.release(place);
  app.wait(0.2f);
  EXPECT_TRUE(part->cards[0]);
  // The same part can still be won, and 100% shows that the refused drop was not counted as a miss
  // either.
  playParts(1, false);
  EXPECT_EQ(Session::textOf("pcent"), "100%");
}

TEST_F(KettlorChain, ASecondRightTapDoesNotCountThePartAgain) {
  open("CHALLENGE_51_1");
  playParts(1, false);
  child.awaitTurn();
  app.tap("resposta0");
  child.tapWhenReady("resposta0");
  // One point is from the part played before and one from this part, in spite of its two taps.
  EXPECT_EQ(counters(), std::pair(2, 0));
}

TEST_F(KettlorChain, TheBackButtonCompletesNothingAndTheDevelopersKeyIsForStaff) {
  const StageLesson lesson{LessonKind::CHALLENGE, 1};
  open("CHALLENGE_51_1");
  app.key(Key::f1);
  app.tap("BT_Voltar");
  EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene, "advKtlFase2"));
  EXPECT_FALSE(lesson.isDone());

  // These settings apply from the next opening, so the challenge is opened again before the key is
  // pressed.
  app.nextSettings().staffDomain = "example.com";
  open("CHALLENGE_51_1");
  app.key(Key::f1);
  EXPECT_TRUE(lesson.isDone());
}

}  // namespace
}  // namespace moxa
