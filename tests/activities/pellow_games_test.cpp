/*
 * Plays games opened from the map and checks the ticks, the debug lines, the music and the order
 * in which words are asked. Ticks belong to the current user and are read from images on the map,
 * so a test has to return to the map before it looks at them. Game scenes are also opened directly
 * where the way through the map does not matter.
 */
#include "core/shared_state.h"
#include "playtest/pellow_map.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class PellowGames : public GameTest {
 protected:
  static bool isTicked(int spot) { return find<Image>(fmt::format("atvCompleta{}", spot))->isEnabled(); }
};

TEST_F(PellowGames, AFinishedGameStaysTickedAfterARestartForThatStudentAlone) {
  open(kPellowMapScene);
  pellow::openSpot(app, 13);
  Child{app, 1}.solve();
  EXPECT_TRUE(isTicked(13));
  pellow::walkTo(app, "atv14");

  open(kPellowMapScene);
  EXPECT_TRUE(isTicked(13));
  EXPECT_FALSE(isTicked(12));
  // The same device with another user must start without the tick, and can then earn its own.
  keys::usuarioMoxa.set("aluno2");
  open(kPellowMapScene);
  EXPECT_FALSE(isTicked(13));
  pellow::openSpot(app, 13);
  Child{app}.solve();
  EXPECT_TRUE(isTicked(13));
}

TEST_F(PellowGames, TheDebugLogFollowsTheTwoSetPanelsAndNotesTheJigsawsEndAroundItsReport) {
  const auto sceneOf = [](const std::string& game) {
    // The game must be in the course, because the lesson found is read at once.
    return std::ranges::find(bakedAssets().course->lessons(), game, &Lesson::game)->scene;
  };
  DebugLines debug{app};
  open(sceneOf("Game3DIC_Principal"));
  Child{app}.solve();
  // The count is noted once as 0 and three times as 1, and an arrival follows each 1.
  EXPECT_THAT(
      debug.take([](const std::string& line) { return line.starts_with("RODADAS") || line.starts_with("AQUI"); }),
      ElementsAre("RODADAS É: 0", "RODADAS É: 1", "AQUI TA CHEGANDO", "RODADAS É: 1", "AQUI TA CHEGANDO",
                  "RODADAS É: 1", "AQUI TA CHEGANDO"));

  open(sceneOf("Game1CHA_Principal"));
  Child{app}.solve();
  // Capitals matter: "ACABOU" comes before the stored record is reported and "acabou" after it.
  EXPECT_THAT(debug.take([](const std::string& line) {
    return line == "ACABOU" || line == "acabou" || line.starts_with("STR atvCompletasZX");
  }),
              ElementsAre("ACABOU", testing::StartsWith("STR atvCompletasZX"), "acabou"));
}

TEST_F(PellowGames, BackMarksNothingAndReturnsToAMapWithTapsAndMusicInBothBooks) {
  for (const char* game : {"atv2_livro69", "atv2_livro71"}) {
    open(game);
    app.wait(1);
    EXPECT_FALSE(find<AudioSource>("audio-Fundo")->isPlaying());
    app.tap("BT_Voltar");
    app.wait(1);
    EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene, kPellowMapScene));
    EXPECT_TRUE(find<AudioSource>("audio-Fundo")->isPlaying());
    EXPECT_FALSE(isTicked(2));
    // Walking on shows that the map takes taps again after the return.
    pellow::walkTo(app, "atv3");
  }
}

TEST_F(PellowGames, AGameNumberOutsideTheListMarksAndWipesNothing) {
  open("atv2_livro69");
  // Three entries are stored while the game played is number 4, so there is no entry to mark and
  // the text must stay as it is.
  keys::atvCompletasZX().set("S|N|S");
  keys::atvJogadaZX().set(4);
  EXPECT_THROW(Child{app}.solve(), Failure);  // For the logged error.
  EXPECT_EQ(keys::atvCompletasZX().get(), "S|N|S");
}

TEST_F(PellowGames, AMissedBalloonComesBackLastButAnyOtherMissedWordAtOnce) {
  for (const auto& [game, isAskedAgain] : {std::pair{"atv17_livro69", false}, {"atv1_livro69", true}}) {
    open(game);
    Child child{app};
    app.wait(4);
    const std::string missed = child.heard();
    const auto choices = Child::reachable("pc");
    // Finds the choice that matches the word heard and taps a different one, which makes a sure
    // miss.
    app.tap(Child::otherThan(child.byEar(choices), choices));
    // Without this, the word asked before the miss could be mistaken for a new question.
    app.heard.clear();
    app.wait(5);
    EXPECT_EQ(child.heard() == missed, isAskedAgain) << game;
  }
}

}  // namespace
}  // namespace moxa
