/*
 * Plays dictation lessons by tapping cards and judges them by the clips heard, the objects shown
 * and the scene that follows. A test opens a lesson through the fixture, answers some rounds, and
 * then reads app.heard, the debug lines or the loaded scene. Timing matters throughout, because
 * the lessons ignore taps while a sound plays. The last test covers the prize screen, where prizes
 * are kept under keys that carry a book suffix.
 */
#include "activities/rombel_dictation/round_engine.h"
#include "core/shared_state.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Rounds : GameTest {
  void start(const std::string& lesson) {
    open(lesson);
    app.tap("btnInicio");
  }
  // Waits until the card takes taps, whereas a bare app.tap() taps at once; tests use the latter
  // to tap too early on purpose.
  void answer(const std::string& card) { Child{app}.tapWhenReady(card); }
  /// Of the clips since the last call.
  List<std::string> paths() {
    List<std::string> found;
    // The exchange empties app.heard, so a clip is reported once and app.heard.back() has nothing
    // to give until another clip plays.
    for (const Clip& clip : std::exchange(app.heard, {})) found.push_back(clip.path);
    return found;
  }
};

TEST_F(Rounds, AMissRepeatsTheQuestionAndTapsDuringASoundAreIgnored) {
  start("DICTATION_47_3");
  const std::string question = paths().back();
  EXPECT_THAT(question, testing::StartsWith("Sons/dic_qz1_l3_"));
  app.wait(0.6f);
  // The question is still playing, so this tap on the right card must leave no trace.
  app.tap("alternativa0");
  answer("alternativa1");
  app.tap("alternativa0");
  answer("alternativa0");
  app.tap("alternativa0");
  app.wait(1);
  // Five taps give four clips: the early taps on the right card add nothing, the miss brings the
  // same question back, and the right answer leads to another one.
  EXPECT_THAT(paths(), ElementsAre("Sons/erro", question, "Sons/acerto", Not(question)));
}

TEST_F(Rounds, ARepeatDuringTheNextQuestionKeepsTheCardsLockedUntilItEnds) {
  start("DICTATION_47_3");
  answer("alternativa0");
  app.wait(clip("Sons/acerto").length + 0.5f);
  // With the blocker gone, the repeat button can be tapped in the middle of the question.
  find("Blocker")->hide();
  app.tap("BTRepetir");
  // Stops 0.2 seconds before the repeat ends. The first playing began earlier, so an unlock tied
  // to it would show here.
  app.wait(app.heard.back().length - 0.2f);
  EXPECT_FALSE(find<Button>("alternativa0")->interactable);
}

TEST_F(Rounds, OneMissOverTheLimitEndsTheLessonAfterItsEndScreen) {
  start("DICTATION_47_12");
  // The comparison includes the limit, which gives one miss more than allowed: a limit of 3 runs
  // from 0 to 3, four wrong answers.
  for (int miss = 0; miss <= course().lesson("DICTATION_47_12")->entry["misses"].number(); ++miss)
    answer("alternativa1");
  app.wait(6);
  EXPECT_TRUE(find("animacaoPerdeu"));
  app.waitForScene("DICTATION_47_SCORE", 1);
}

TEST_F(Rounds, ATwoPartLessonGoesOnInItsSecondScene) {
  start("DICTATION_47_5");
  for (int round = 0; round < 5; ++round) answer("alternativa0");
  app.waitForScene("DICTATION_47_5B", 8);
  EXPECT_EQ(keys::CenaChamada.get(), "DICTATION_47_5B");
  EXPECT_EQ(scenes().count(), 2);
  EXPECT_TRUE(Session::isReachable(find("btnInicio")));
}

TEST_F(Rounds, ASceneMayCaptionItsRepeatButtonAndShowPicturesAtTheirOwnSize) {
  open("DICTATION_47_3");
  const auto game = find<DictationRounds>("controle");
  // Both settings are changed before the start button is tapped, so the first round is already
  // shown with them.
  game->textoRepetirBT = TextoBT_Repetir::Repetir;
  game->alternativa_tamanho_real = true;
  app.tap("btnInicio");
  EXPECT_EQ(find<Text>("textoBTRepetir")->text, "Repetir");
  const auto image = find("alternativa0")->firstInside<Image>();
  EXPECT_EQ(image->object()->size, image->picture.size());
}

TEST_F(Rounds, ARombel3LessonNotesTheCalledSceneAndEachPartThatItLeavesForTheScore) {
  DebugLines debug{app};
  const auto notes = [&](const std::string& lesson) {
    open(lesson);
    Child{app}.solve();
    return debug.take(
        [](const std::string& line) { return line.starts_with("A CENA") || contains(line, "Descarrega"); });
  };
  // The strings are matched to the letter: the second part's line has a space before "Descarrega"
  // and the first part's has none.
  EXPECT_THAT(
      notes("DICTATION_49_7"),
      ElementsAre("A CENA É: -------------DICTATION_49_7", "===========================Descarrega: DICTATION_49_7",
                  "A CENA É: -------------DICTATION_49_7B", "=========================== Descarrega: DICTATION_49_7B"));
  EXPECT_THAT(notes("DICTATION_49_4"), ElementsAre("===========================Descarrega: DICTATION_49_4",
                                                   "=========================== Descarrega: DICTATION_49_4B"));
  EXPECT_THAT(notes("DICTATION_49_10"), IsEmpty());
}

using Prizes = GameTest;

TEST_F(Prizes, AreStoredOnlyAfterTheirLineAndEachBookKeepsItsOwn) {
  // Prize 5 is the one being won. Key 2 has this book's suffix and must show, while key 3 lacks it
  // and must not.
  prefs().set("GG_qz2", 5);
  prefs().set("481234recompensa2_qz2", std::string{"2"});
  prefs().set("481234recompensa3", std::string{"3"});
  prefs().set("481234recompensa4_qz2", std::string{"99"});
  open("GameScore2");
  EXPECT_THAT(Child::reachable("recompensa"), ElementsAre(find("recompensa5")));
  EXPECT_TRUE(find("recompensa2"));
  EXPECT_FALSE(find("recompensa3"));

  app.tap("recompensa5");
  EXPECT_THAT(app.heard.back().path, testing::StartsWith("Audio/Score2/fun_qz2_recompensa_5_"));
  // The prize is stored only once its clip has ended, so the key must still be absent right after
  // the tap.
  EXPECT_FALSE(prefs().has("481234recompensa5_qz2"));
  app.wait(app.heard.back().length);
  EXPECT_EQ(prefs().get<std::string>("481234recompensa5_qz2"), "5");
}

}  // namespace
}  // namespace moxa
