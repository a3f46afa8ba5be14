/*
 * Walks the diver across the sea map and checks what opens, blocks or is logged at a given number
 * of finished games. openWith() writes the book and the completion list to the shared keys before
 * it opens the scene, and can be called again within a test to start over with another count.
 */
#include "playtest/pellow_map.h"

#include "core/shared_state.h"
#include "maps/pellow/sea_floor.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class PellowMap : public GameTest {
 protected:
  void openWith(int done, int book = kPellowYellow) {
    logInDemoPupil();
    keys::livroEscolhido.set(book);
    List<std::string> list(20, "N");
    // Marks the first entries of twenty, so 3 gives S|S|S|N and so on. The count must stay within
    // 0 to 20, as fill_n doesn't check the end of the list.
    std::fill_n(list.begin(), done, "S");
    keys::atvCompletasZX().set(join(list, "|"));
    open(kPellowMapScene);
  }
  static float diverX() { return find("Player")->worldPosition().x; }
  static bool shows(const std::string& name) { return find<Image>(name)->isEnabled(); }
};

TEST_F(PellowMap, IsCrossedThroughEverySetPieceToTheFinaleAndTheShelf) {
  for (const int book : {kPellowYellow, kPellowBlue}) {
    openWith(20, book);
    EXPECT_TRUE(shows("brilho"));
    pellow::walkTo(app, "caranguejo");
    pellow::walkTo(app, "Landmark");  // All the way back, by the jump and the other anchor.
    pellow::crossToFinale(app);
    EXPECT_THAT(scenes().names(), ElementsAre(kPellowFinaleScene));
    app.tap("BotaoFim");
    EXPECT_THAT(scenes().names(), ElementsAre(kShelfScene));
  }
}

TEST_F(PellowMap, KeepsThePadlockShutWithOneGameMissing) {
  openWith(19);
  pellow::walkTo(app, "cadeado");
  app.tap("cadeado");
  app.wait(8);
  EXPECT_TRUE(isOnMap());
  EXPECT_FALSE(shows("brilho"));
}

TEST_F(PellowMap, TheBombStopsEveryWalkAndStaysAwayOnlyFromSixteenGamesOn) {
  openWith(15);
  pellow::walkTo(app, "filhote1");
  for (int taps = 0; taps < 30; ++taps) {
    app.tap(Vec2{1200, 260});
    // The pauses run from 0 to 0.6 seconds, so new orders arrive at many different moments of a
    // walk and of its stop.
    app.wait(0.1f * (taps % 7));
    ASSERT_LT(diverX(), sea::kBomb);
  }
  // After thirty stopped walks an ordinary one must still arrive.
  pellow::walkTo(app, "cadeado");
  openWith(15);
  EXPECT_TRUE(find("bomba") && find("filhote3"));
  openWith(16);
  EXPECT_FALSE(find("bomba") || find("filhote3"));
}

TEST_F(PellowMap, NotesTheSoundSwitchOnEverySourceAndTheSceneLeftAfterAGameIsClosed) {
  DebugLines log{app};
  keys::pararSom.set("0");
  openWith(3);
  // 99 is simply more than needed: it takes in the lines after the switch, so that a single source
  // left on would show.
  EXPECT_THAT(log.from("PARAR SOM", 99),
              testing::AllOf(Contains("audio-Fundo: false"), Not(Contains("audio-Fundo: true"))));

  keys::pararSom.set("1");
  pellow::openSpot(app, 1);
  log.take();
  app.tap("BT_Voltar");
  // The game's own lines come between, as it goes.
  EXPECT_THAT(log.from("tira Jogo Didatico: atv1_livro69", 1), ElementsAre("tira Jogo Didatico: atv1_livro69"));
  EXPECT_THAT(log.from("Aguarda Tirar Jogo Didatico: ", 2), ElementsAre("Aguarda Tirar Jogo Didatico: ", "PARAR SOM"));
  EXPECT_THAT(log.take(), Contains("audio-Fundo: true"));
}

TEST_F(PellowMap, NotesTheCrabAndEachAnchorThatIsLeft) {
  DebugLines log{app};
  openWith(0);
  EXPECT_THAT(log.take(), Contains("CARANGUEJO"));
  const std::string outward = "----------------------1";
  const std::string back = "----------------------2";
  pellow::walkTo(app, "caranguejo");
  // take() also empties the log, so each leg is judged by its own lines.
  EXPECT_THAT(log.take(), testing::AllOf(Contains(outward), Not(Contains(back))));
  pellow::walkTo(app, "Landmark");
  EXPECT_THAT(log.take(), testing::AllOf(Contains(back), Not(Contains(outward))));
}

}  // namespace
}  // namespace moxa
