/*
 * Checks that the Adventure map opens one lesson at a time, gives the walker back where it stood,
 * and ticks its markers by the saved scores.
 */
#include "maps/rombel/launcher.h"

#include "core/shared_state.h"
#include "kit/look.h"
#include "support/game_test.h"

namespace moxa {
namespace {

using Launcher = GameTest;

TEST_F(Launcher, IgnoresASecondMarkerAndALessonLeftAtOnceLeavesOneMapWithTheWalkerInPlace) {
  open("Adventure");
  app.tap(kScreenCenter + Vec2{60, -20});
  app.wait(2);
  const Vec2 spot = find("Personagem")->position;
  keys::idiomaSel.set(0);
  find<Didatico>("DICTATION3")->choose();
  // No frame passes between the two choices, so the second arrives before the first lesson is up.
  // It must not add a scene.
  find<Didatico>("DICTATION5")->choose();
  app.wait(0.5f);
  EXPECT_THAT(scenes().names(), ElementsAre("menuLogado", "Adventure", "DICTATION_47_3"));
  EXPECT_EQ(Session::textOf("Titulo"), "Na fazenda");

  app.tap(look::kTopLeft + kScreenCenter);
  app.wait(3);
  EXPECT_THAT(scenes().names(), ElementsAre("menuLogado", "Adventure"));
  EXPECT_EQ(find("Personagem")->position, spot);
}

TEST_F(Launcher, AMarkerIsTickedFromSevenPointsAndKeepsItsTickCurrent) {
  // 6 and 7 lie on either side of the limit for a tick.
  prefs().set("471234CHALLENGE_Comp1", 6);
  prefs().set("471234CHALLENGE_Comp2", 7);
  open("Adventure");
  EXPECT_FALSE(find("Check_CHALLENGE1"));
  EXPECT_TRUE(find("Check_CHALLENGE2"));
  EXPECT_EQ(prefs().get<std::string>("471234recompensa2"), "2");

  // The score changes while the map stays open, so the tick must appear without a reload.
  prefs().set("471234CHALLENGE_Comp1", 10);
  app.wait(1.1f);
  EXPECT_TRUE(find("Check_CHALLENGE1"));
}

}  // namespace
}  // namespace moxa
