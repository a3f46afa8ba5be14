/*
 * Plays the typed dictation with keys, taps and drags, then reads its tallies of right and wrong
 * rows, the percentage and the staff key's effect. The answers come from the running game: wordIn
 * collects the blanked letters of a row's sentence, so start must have opened the scene first.
 */
#include "activities/kettlor/dictation_driver.h"
#include "maps/kettlor/progress.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct TypedDictation : GameTest {
  void start() {
    open("DICTATION_51_1");
    Child{app}.tapWhenReady("btStart");
  }
  static AbstrataDictation& game() { return *findFirst<AbstrataDictation>(); }
  static std::string wordIn(int row) {
    std::string word;
    // Each blank is an index into RespCerta, so the letters come out in typing order.
    for (const int place : game().sentenceIn(row).blanks) word += game().sentenceIn(row).RespCerta[place];
    return word;
  }
  void spellAll() {
    app.type(wordIn(0) + wordIn(1) + wordIn(2));
    app.key(Key::enter);
    app.wait(2);
  }
  void drop(int card, int slot) {
    app.drag(find(fmt::format("Fundo{}", card)), find(fmt::format("Resposta{}", slot)));
    app.wait(0.6f);
  }
};

TEST_F(TypedDictation, TakesLettersInEitherCaseAndErasesBackAcrossRows) {
  start();
  app.key(Key::enter);
  app.type(std::string(wordIn(0).size(), 'z'));
  for (size_t i = 0; i < wordIn(0).size(); ++i) app.key(Key::backspace);
  app.tap(Vec2{640, 60});
  // None of the first four characters may fill a blank, or the words after them would shift and
  // the tally of 3 and 0 would fail.
  app.type("7 é_" + toUpper(wordIn(0)) + wordIn(1));
  EXPECT_FALSE(find("Check"));
  app.type(wordIn(2));
  app.key(Key::enter);
  // The second enter must not count the round twice.
  app.key(Key::enter);
  EXPECT_EQ(std::pair(game().acertou, game().errou), std::pair(3, 0));
}

TEST_F(TypedDictation, AWrongRowIsCorrectedAndThenTheRoundIsTypedAgain) {
  start();
  app.type(wordIn(0) + std::string(wordIn(1).size(), 'z') + wordIn(2));
  app.key(Key::enter);
  app.wait(2);
  EXPECT_EQ(std::pair(game().acertou, game().errou), std::pair(2, 1));
  EXPECT_EQ(game().rows[1]->text(), game().sentenceIn(1).RespCerta);
  EXPECT_FALSE(find("Pictures"));
  app.wait(6);
  for (const auto& row : game().rows) EXPECT_THAT(row->text(), HasSubstr("___"));
}

TEST_F(TypedDictation, UnderSeventyPercentLeavesTheLessonOpen) {
  start();
  for (int round = 0; round < 2; ++round) {
    spellAll();
    drop(1, 1);
    drop(1, 1);  // A card in its place counts only once.
    // Each round has six right (three rows, three cards) and three wrong drops, 12 of 18 in all,
    // or 67%. Counting the repeated card too would give 14 of 20, which is 70%.
    for (const int wrongSlot : {1, 3, 1}) drop(2, wrongSlot);
    drop(2, 2);
    drop(3, 3);
    app.wait(4);
  }
  EXPECT_EQ(Session::textOf("pcent"), "67%");
  EXPECT_TRUE(find("tryagain"));
  EXPECT_FALSE((StageLesson{LessonKind::DICTATION, 1}.isDone()));
}

TEST_F(TypedDictation, OnlyStaffCanWinWithF1) {
  // A build that writes its debug log is no member of staff; the pupil's address is in the staff's domain.
  for (const bool staff : {false, true}) {
    app.nextSettings().debugLog = !staff;
    app.nextSettings().staffDomain = staff ? "example.com" : "";
    start();
    app.key(Key::f1);
    EXPECT_EQ(Session::textOf("pcent"), staff ? "100%" : "");
  }
  Log::instance().showsDebug = false;
}

}  // namespace
}  // namespace moxa
