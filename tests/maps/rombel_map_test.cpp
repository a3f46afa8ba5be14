/*
 * Tests the Rombel map: its road, obstacles, mishaps, markers and log. Progress is held in shared
 * keys, which the helpers write before the scene is opened: finishLessons() sets the scores,
 * openAt() the solved obstacles and the saved position. Places on the road are compared by their
 * distance along it, because the road winds and coordinates alone wouldn't tell which side of an
 * obstacle the walker is on. Walks are ordered either through rombel_bot, which is expected to
 * arrive, or through pushTowards(), which keeps insisting where the way may be barred.
 */
#include "playtest/rombel_map.h"

#include "core/shared_state.h"
#include "maps/rombel/collisions.h"
#include "maps/rombel/controller.h"
#include "maps/rombel/trail.h"
#include "maps/tap_to_walk.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class RombelMap : public GameTest {
 protected:
  RombelMap() {
    logInDemoPupil();
    keys::livroEscolhido.set(kRombel1);
  }

  static void finishLessons(int count) {
    // Even i are lessons of the first kind and odd i of the second, two for each number: i = 0 and
    // 1 are lesson 1, i = 2 and 3 lesson 2. With a count of 19 that finishes ten of the first kind
    // and nine of the second. The others get 6, one point less.
    for (const int i : numbers(24)) keys::completion(kLessonKinds[i % 2], 1 + i / 2).set(i < count ? 7 : 6);
  }
  // The order is that of the obstacles on the road. openAt() depends on it, as it solves the first
  // ones and leaves the rest.
  static List<TextKey> obstacleKeys() {
    return {keys::PassouPlanta(), keys::PassouExplosao(), keys::PassouBoi(), keys::PassouPonte()};
  }
  /// As after a lesson, with the first obstacles solved.
  void openAt(Vec2 saved, int solved = 4) {
    // The unsolved ones are written as well, which clears what an earlier openAt() in the same
    // test has left.
    for (const int i : numbers(4)) obstacleKeys()[i].set(i < solved ? "S" : "");
    keys::mapPosition('X').set(saved.x);
    keys::mapPosition('Y').set(saved.y);
    keys::peronagemVaiParaInicio.set("N");
    open(kRombelMapScene);
    app.wait(1.1f);
  }
  static Vec2 character() { return find("Personagem")->position; }
  // Measures the gap along the road, not in a straight line. A negative gap gives a point beyond
  // the place, so -3 is three units past it.
  static Vec2 before(Vec2 place, float gap) { return trail::road().pointAt(trail::along(place) - gap); }
  static Vec2 onScreen(Vec2 place) { return Camera::main()->worldToScreen()(place); }
  static bool isHeld() { return find<movimentacao>("Controle")->isHeld(); }
  /// Orders a walk again and again, as an impatient child does. Not by tapping, which a marker might catch.
  void pushTowards(Vec2 place) {
    for (int push = 0; push < 90; ++push) {
      find<MouseClickDemo>("AreaClick")->onPointerUp({onScreen(place)});
      // Waits 0.02, 0.04 and 0.06 seconds in turn, so the 90 orders take about 3.6 seconds and
      // don't fall into one rhythm.
      app.wait(push % 3 * 0.02f + 0.02f);
    }
  }
};

TEST_F(RombelMap, WithTwentyLessonsTheBotGetsPastEveryObstacleToTheFilmAndTheGameStartsOver) {
  finishLessons(20);
  open(kRombelMapScene);
  rombel_bot::crossToTheEnd(app);
  for (const TextKey& key : obstacleKeys()) EXPECT_EQ(key.get(), "S") << key.name;
  EXPECT_EQ(keys::viuAnimacao().get(), "sim");

  app.wait(2);
  const Picture earlier = find<Image>("FilmPicture")->picture;
  app.wait(1);
  EXPECT_FLOAT_EQ(earlier.size().x / earlier.size().y, kScreen.x / kScreen.y);
  EXPECT_NE(find<Image>("FilmPicture")->picture, earlier);
  // The film must be gone while the end scene is still there. Only after that may the restart
  // change scenes.
  app.waitUntil("the film to end before the restart", [] { return !find("Filme"); });
  EXPECT_TRUE(find("Fim"));
  app.waitUntil(
      "the restart", [] { return scenes().activeName() != kShelfScene; }, 3);
}

TEST_F(RombelMap, NoAmountOfTappingPassesAnUnsolvedObstacleTheRiverOrThePadlockAtNineteen) {
  finishLessons(19);
  const Vec2 river{21, 3.4f};
  // The number is how many obstacles are already solved, so that each barrier is the first one
  // still closed. The river and the bridge share 3. The gate has all four solved and is held by
  // the lesson count alone.
  const List<std::pair<Vec2, int>> barriers{{trail::kPlant, 0}, {trail::kBoulders, 1}, {trail::kOx, 2},
                                            {river, 3},         {trail::kBridge, 3},   {trail::kGate, 4}};
  for (const auto& [barrier, solved] : barriers) {
    openAt(before(barrier, 3), solved);
    pushTowards(before(barrier, -3));
    // The walker starts 3 before the barrier and must end between 1.1 and 2.9 before it: it has
    // moved, but hasn't got through.
    EXPECT_THAT(trail::along(barrier) - trail::along(character()), testing::FloatNear(2, 0.9f)) << barrier.x;
  }
  app.tap("Cadeado");
  app.wait(3);
  EXPECT_EQ(Session::textOf("LessonsDone"), "19 / 20");
  EXPECT_FALSE(find("Congra"));
}

TEST_F(RombelMap, HoldingAToolLetsNobodyThroughAndOnlyDropsOnTheObstacleCount) {
  openAt(before(trail::kOx, 3), 2);
  app.press(Session::pointOn(find("Feno")), 1);
  pushTowards(before(trail::kOx, -3));
  // Lets go of the tool away from the ox, which must not count as a drop.
  app.release(kScreenCenter + Vec2{-300, 0}, 1);
  app.wait(1);
  EXPECT_LT(trail::along(character()), trail::along(trail::kOx));
  for (int drops = 0; drops < 3; ++drops) {
    // The key must still be empty before each of the three drops, so the earlier release hasn't
    // counted and only the third drop solves the ox.
    EXPECT_EQ(keys::PassouBoi().get(), "");
    app.drag(Session::pointOn(find("Feno")), onScreen(trail::kOx));
    app.wait(0.3f);
  }
  EXPECT_EQ(keys::PassouBoi().get(), "S");
  EXPECT_EQ(keys::atual().get(), 4);
}

TEST_F(RombelMap, AfterAFallAStoneOrABiteTheWalkGoesOnBothWays) {
  // Waits for the hold to begin and then to end. Waiting only for the end would succeed at once,
  // before the mishap has happened.
  const auto recover = [&] {
    app.waitUntil("the mishap", isHeld);
    app.waitUntil(
        "the respawn", [] { return !isHeld(); }, 3);
    EXPECT_EQ(find("Personagem")->scale, Vec2{movimentacao::kScale});
  };
  openAt({38.8f, 20.3f});
  recover();
  EXPECT_NEAR(character().y, 14.3f, 0.01f);
  rombel_bot::walkTo(app, trail::kStart);

  openAt({23.5f, 25.7f});
  recover();
  rombel_bot::walkTo(app, trail::kRiver.west);

  // Waiting for a shut mouth first makes the tap fall at the start of an open spell, not in its
  // last moments.
  app.waitUntil("a shut mouth", [] { return !find(kOpenMouthName); });
  app.waitUntil("an open mouth", [] { return static_cast<bool>(find(kOpenMouthName)); });
  // Forgets earlier sounds, so that the clip found below belongs to this bite.
  app.heard.clear();
  app.tap("ClicadoJ");
  recover();
  EXPECT_THAT(app.heard, Contains(clip("Efeitos/oops")));
  rombel_bot::walkTo(app, trail::kOx);
  rombel_bot::walkTo(app, trail::kBridge);
}

TEST_F(RombelMap, NoSavedPositionIsADeadEnd) {
  struct Case {
    Vec2 saved;
    int solved;
  };
  // In the river, in mid-fall, over the gorge, behind the shut gate, behind and inside unsolved obstacles, nowhere.
  const List<Case> cases{{{22, 3.3f}, 3},  {{25, 3.1f}, 3}, {{38.8f, 17}, 4}, {{13, 24.6f}, 1},
                         {trail::kEnd, 4}, {{34, 2.3f}, 1}, {trail::kOx, 2},  {{900, -70}, 0}};
  for (const auto& [saved, solved] : cases) {
    openAt(saved, solved);
    EXPECT_NO_THROW(rombel_bot::walkTo(app, trail::kStart)) << saved.x;
    // Getting the walker out must not solve an obstacle on the way.
    EXPECT_EQ(std::ranges::count(obstacleKeys(), "S", &TextKey::get), solved);
  }
}

TEST_F(RombelMap, AFinishedBookStartsAtTheStartUnlessALessonHasJustClosed) {
  finishLessons(20);
  openAt(trail::kRiver.east);
  EXPECT_LT(glm::distance(character(), trail::kRiver.east), 0.1f);
  // This time the saved position isn't written anew, and the finished book begins at the start.
  open(kRombelMapScene);
  EXPECT_EQ(character(), trail::kStart);
  EXPECT_EQ(find<Jacare>("ClicadoJ")->lado, 1);
}

TEST_F(RombelMap, EveryMarkerCanBeWalkedToAndALessonLeadsBackToIt) {
  open(kRombelMapScene);
  rombel_bot::openLesson(app, LessonKind::DICTATION, 3);
  Child{app}.solve();
  EXPECT_LT(glm::distance(character(), find("DICTATION3")->position), 3);
  for (const int lesson : numbers(12, 1)) {
    for (const LessonKind kind : kLessonKinds) {
      const Ref<Object> marker = find(nameOf(kind) + std::to_string(lesson));
      rombel_bot::walkTo(app, marker->position);
      app.wait(0.5f);
      // The marker itself must be what a tap at its centre hits, not the walker or scenery in
      // front of it.
      EXPECT_EQ(objectAt(tapArea(*marker).center()), marker) << marker->name();
    }
  }
}

TEST_F(RombelMap, ANewcomerSeesOneHandAndTheFirstLessonsWhole) {
  open(kRombelMapScene);
  app.wait(1);
  int hands = 0;
  for (const Ref<Image>& image : findAll<Image>()) {
    const Ref<Object> hand = image->object();
    // Hands that are transparent or off the screen don't count, as the newcomer can't see them.
    if (hand->name() == "Hand" && hand->opacity > 0 && kScreenRect.contains(onScreen(hand->worldPosition()))) ++hands;
  }
  EXPECT_EQ(hands, 1);
  for (const int lesson : {1, 2, 3}) {
    for (const LessonKind kind : kLessonKinds) {
      const Ref<Object> marker = find(nameOf(kind) + std::to_string(lesson));
      EXPECT_TRUE(kScreenRect.contains(tapArea(*marker)) && Session::isReachable(marker)) << marker->name();
    }
  }
}

TEST_F(RombelMap, ASectionBoundaryCountsSectionsAndStillsAllButWalls) {
  openAt(trail::kStart, 0);
  const Ref<DetectaColisao> collisions = find<DetectaColisao>("Personagem");
  collisions->posAtual = 2;
  // Puts a collider of the given name right on the walker for a tenth of a second, which brings
  // about a collision without a walk to the real object.
  const auto touch = [&](const std::string& name) {
    const Ref<Object> thing = find("Adventure")->addChild(name, character(), Vec2{1});
    thing->add<BoxCollider>();
    app.wait(0.1f);
    thing->destroy();
  };
  touch("Limite_3");
  EXPECT_EQ(collisions->posAtual, 3);
  // After a boundary has been touched, even a stone no longer holds the walker.
  touch(kStoneName);
  EXPECT_FALSE(isHeld());
  flags().liberaMovimento = true;
  // The same boundary leads back as well: from section 2 it gives 3, and from 3 it gives 2.
  touch("Limite_3");
  EXPECT_EQ(collisions->posAtual, 2);
  app.wait(1);
  // Walls are the exception: the unsolved plant still stops the walker.
  pushTowards(before(trail::kPlant, -3));
  EXPECT_LT(trail::along(character()), trail::along(trail::kPlant));
}

TEST_F(RombelMap, TheWalkerNotesEachStillFrameButNoneOfAWalk) {
  const std::string still = "AQUI!!!!!!!!!!!!!!";
  DebugLines log{app};
  openAt(trail::kStart);
  EXPECT_THAT(log.take(), Contains(still));
  find<MouseClickDemo>("AreaClick")->onPointerUp({onScreen(before(trail::kPlant, 1))});
  app.wait(0.2f);
  // Drops the lines from before the walk got going.
  log.take();
  const Vec2 from = character();
  app.wait(0.5f);
  // Makes sure that the half second really was a walk, since only then does the missing line mean
  // anything.
  ASSERT_GT(glm::distance(character(), from), 0.5f);
  EXPECT_THAT(log.take(), Not(Contains(still)));
  app.waitUntil("the end of the walk", VejaSeParou);
  app.wait(0.1f);
  EXPECT_THAT(log.take(), Contains(still));
}

}  // namespace
}  // namespace moxa
