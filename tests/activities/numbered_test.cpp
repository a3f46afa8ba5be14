/*
 * Solves or plays numbered lessons and checks what counts as progress and for whom it is stored.
 * Some tests let Child finish a lesson; others drag single pieces and read the game's own
 * progress.
 */
#include "activities/numbered/rombel/numbered_game.h"
#include "core/keys.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Numbered : GameTest {
  Child child{app};

  static int progress() { return find<NumberedGame>("controle")->progress(); }
};

TEST_F(Numbered, TwoStudentsOnOneDeviceEachGetTheirOwnTick) {
  open("DICTATION_47_1");
  child.solve();
  // The code and the logged-in record change together, so that both name the second student.
  keys::CodAluno.set("1235");
  keys::AlunoLogado.set(replaceAll(kDemoRecord, "1234", "1235"));
  open("Adventure");
  EXPECT_FALSE(find("Check_DICTATION1"));
  open("DICTATION_47_1");
  child.solve();
  EXPECT_TRUE(find("Check_DICTATION1"));
  // The first student's result is still there after the second has finished the same lesson.
  EXPECT_EQ(prefs().get<int>("471234DICTATION_Comp1"), 100);
}

TEST_F(Numbered, APlacedPieceIsNeverCountedTwice) {
  for (const auto& [lesson, piece, place] : {std::array{"DICTATION_47_2", "item1", "1"},
                                             {"DICTATION_48_7", "peca1", "col1"},
                                             {"DICTATION_48_5", "peca1", "col1"}}) {
    open(lesson);
    for (int drag = 0; drag < 2; ++drag) {
      // The second drag takes the piece from where it now lies and drops it 15 units off, so it is
      // a real move within the same place.
      const Vec2 to = find(place)->worldPosition() + Vec2{0, drag * 15};
      app.drag(find(piece)->worldPosition(), to);
      app.wait(4);
      EXPECT_EQ(progress(), 1) << lesson;
    }
  }
}

TEST_F(Numbered, TheRightFruitOnTheWrongSideOfTheWheelIsAMiss) {
  open("DICTATION_48_8");
  child.awaitTurn("peca");
  app.wait(4);
  const auto riders = findTagged("Colisor");
  // The piece matches the word heard, but the target is deliberately one that does not match.
  app.drag(child.byEar(Child::reachable("peca")), Child::otherThan(child.byEar(riders), riders));
  EXPECT_EQ(app.heard.back().path, "Sons/erro");
  EXPECT_EQ(progress(), 0);
}

TEST_F(Numbered, StonesLightOnlyInTheirOrderAndStayLitWhenTheCreatureIsLetGo) {
  open("DICTATION_48_6");
  const auto visit = [&](const std::string& stone) {
    app.press(find("bicho")->worldPosition());
    app.moveTo(find(stone)->worldPosition());
    app.release(find(stone)->worldPosition());
    app.wait(0.2f);
  };
  // Only trecho1 lights: trecho2 comes too early, and trecho3 has to wait for trecho2. Reaching
  // destino then completes nothing.
  for (const char* stone : {"trecho2", "trecho1", "trecho3", "destino"}) visit(stone);
  EXPECT_EQ(find("trecho1")->opacity, 1);
  EXPECT_LT(find("trecho2")->opacity, 1);
  EXPECT_LT(find("trecho3")->opacity, 1);
  app.wait(6);
  EXPECT_EQ(progress(), 0);
}

}  // namespace
}  // namespace moxa
