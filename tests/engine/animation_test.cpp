/*
 * Checks easing curves, tweens, animators, path walks and audio sources against the game's clock.
 * The fixture stages one object, a test starts something on it and lets time pass with app.wait.
 * The outcome is then read from the object, a counter or the mixer.
 */
#include "support/game_test.h"

namespace moxa {
namespace {

struct Animation : GameTest {
  Ref<Object> thing;
  Animation() {
    stage([&](Scene& scene) { thing = scene.add("Thing"); });
  }
};

TEST(Easing, CurvesKeepTheirNumbersAndShapes) {
  // The numbers are cast straight to Ease, so reordering its enumerators breaks a row. Results may
  // leave the range 0 to 1, as 1.3536 and -0.0877 do.
  const std::tuple<int, float, float> cases[] = {{0, 0.3f, 0.3f},     {5, 0.5f, 0.75f},     {6, 0.25f, 0.125f},
                                                 {10, 0.5f, 0.0625f}, {23, 0.15f, 1.3536f}, {25, 0.5f, -0.0877f},
                                                 {29, 0.5f, 0.7656f}, {33, 0.5f, 0.9688f}};
  for (const auto& [curve, t, expected] : cases)
    EXPECT_NEAR(eased(static_cast<Ease>(curve), t), expected, 1e-3) << curve;
}

TEST_F(Animation, ATweenStartsFromTheValueAfterItsDelayAndCompletesOnce) {
  int completions = 0;
  moveTo(thing, {200, 0}, 1).delay(0.5f).then([&] { ++completions; });
  // The start is read when the delay ends. Half a second later the tween stands at 100 + 0.75 *
  // 100 = 175; a start of 0 would give 150.
  thing->position.x = 100;
  thing->hide();
  app.wait(1);
  EXPECT_NEAR(thing->position.x, 175, 0.5f);
  app.wait(2);
  EXPECT_EQ(thing->position.x, 200);
  EXPECT_EQ(completions, 1);
}

TEST_F(Animation, AYoyoComesBackAndATweenEndsWithItsTarget) {
  scaleTo(thing, 2, 0.1f).yoyo(2);
  app.wait(1);
  EXPECT_EQ(thing->scale.x, 1);

  rotateTo(thing, 90, 1).then([] { ADD_FAILURE(); });
  thing->destroy();
  app.wait(2);
}

TEST_F(Animation, AnAnimatorFollowsItsParametersAndRaisesEachEventOncePerPass) {
  int steps = 0;
  int landings = 0;
  const Ref<Animator> animator = thing->add<Animator>();
  animator->addState("walk", {0.5f, true, {}, {{0.25f, [&] { ++steps; }}}});
  animator->addState("jump", {1, false, [&](float t) { thing->position.y = t; }, {{1, [&] { ++landings; }}}});
  animator->addTransition("walk", "jump", "podePular", true);
  // Walk loops every 0.5 s with an event at 0.25 s, so two seconds hold four steps.
  app.wait(2);
  animator->setBool("podePular", true);
  app.wait(3);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(thing->position.y, 1);
}

TEST_F(Animation, AWalkKeepsToThePathAndOnlyArrivingFinishesIt) {
  thing->scene().add("Road")->add<WaypointPath>(List<Vec2>{{0, 0}, {10, 0}, {10, 10}});
  // The goal lies off the road, so the walk ends at the road's nearest point, (10, 5).
  followPathTo(thing, "Road", {14, 5}, 5);
  app.wait(1);
  EXPECT_NEAR(glm::distance(thing->position, {5, 0}), 0, 0.1f);
  StopFollowing(thing);
  app.wait(5);
  EXPECT_FALSE(VejaSeParou());

  followPathTo(thing, "Road", {14, 5}, 5);
  // From (5, 0) there are 5 + 5 units left, which take 2 s at speed 5.
  app.wait(2.1f);
  EXPECT_EQ(thing->position, Vec2(10, 5));
  EXPECT_TRUE(VejaSeParou());
}

TEST_F(Animation, AnAudioSourcePausesSeeksAndFallsSilentWithItsObject) {
  const Ref<AudioSource> source = thing->add<AudioSource>();
  source->clip = clip("Musica/shelf");
  source->play();
  app.wait(2);
  source->pause();
  app.wait(2);
  EXPECT_NEAR(source->time(), 2, 0.01f);
  source->play();
  source->setTime(10);
  app.wait(1);
  EXPECT_NEAR(source->time(), 11, 0.01f);
  thing->hide();
  EXPECT_THAT(mixer().voices(), IsEmpty());
}

}  // namespace
}  // namespace moxa
