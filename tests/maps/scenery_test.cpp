/*
 * Stages small scenes with a few scenery and camera components, lets time run and checks where the
 * objects end up. No packaged map is opened, so the expected numbers follow from the positions and
 * sizes given in each test.
 */
#include "maps/scenery/scenery.h"

#include "maps/scenery/cameras.h"
#include "support/game_test.h"

namespace moxa {
namespace {

using Scenery = GameTest;

TEST_F(Scenery, ADancerKeepsItsPlaceAndASwimmerTurnsAtEachEnd) {
  stage([](Scene& scene) {
    scene.add("Dancer", {1, 2})->add<danca>();
    scene.add("Fish", {4, 0})->add<aniPeixes>()->posFinal = {-4, 0};
    scene.addCanvas()->addChild("Banner", {100, 0}, {200, 80})->add<Alinha>();
  });
  // Across, the middle of the screen at 640 plus the offset of 100 plus half the width gives 840,
  // so only the height was aligned: the banner's top now touches 720.
  EXPECT_EQ(find("Banner")->worldRect().max, (Vec2{840, 720}));
  app.wait(8.1f);
  EXPECT_EQ(find("Fish")->scale.x, -1);
  app.wait(10);
  EXPECT_EQ(find("Fish")->scale.x, 1);
  EXPECT_NEAR(find("Fish")->position.x, 4, 0.3f);

  float lowest = 9;
  for (int frame = 0; frame < 60; ++frame, app.step()) lowest = std::min(lowest, find("Dancer")->position.y);
  // The dance may lift the dancer but never take it below its own height of 2.
  EXPECT_FLOAT_EQ(lowest, 2);
}

TEST_F(Scenery, TheAreaCameraNeverLooksPastItsBackground) {
  stage([](Scene& scene) {
    const Ref<Object> camera = scene.add("Camera");
    camera->add<Camera>();
    camera->add<Camera2D>()->Area = scene.add("Area", {10, 0}, {40, 9});
  });
  EXPECT_EQ(Camera::main()->orthographicSize, 4.5f);
  find("Camera")->position = {99, 99};
  app.step();
  // The area's top right corner is at 10 + 40 / 2 = 30 and 9 / 2 = 4.5. However far out the camera
  // is put, its view must end there.
  EXPECT_LT(glm::distance(Camera::main()->screenToWorld(kScreen), {30, 4.5f}), 0.001f);
}

TEST_F(Scenery, TheFollowersFollowOnlyWithinTheirBounds) {
  stage([](Scene& scene) {
    const Ref<Object> player = scene.add("Player", {30, 0});
    player->setTag("Player");
    scene.add("Ahead")->add<cameraFollow>();
    scene.add("Deep")->add<FollowCamera>()->target = player;
  });
  // A player at 30 is out of bounds for both followers, so neither leaves its place.
  app.wait(2);
  EXPECT_EQ(find("Ahead")->position, Vec2{});
  EXPECT_EQ(find("Deep")->position, Vec2{});
  find("Player")->position = {10, -4};
  app.wait(15);
  // For a player at -4 this one goes down no further than -1, while the other follows all the way.
  EXPECT_LT(glm::distance(find("Ahead")->position, {10, -1}), 0.05f);
  EXPECT_LT(glm::distance(find("Deep")->position, {10, -4}), 0.05f);
}

TEST_F(Scenery, TheSteeredBodyStopsAtItsBoundary) {
  stage([](Scene& scene) {
    const Ref<Object> ship = scene.add("Ship", {}, {1, 1});
    ship->add<BoxCollider>();
    const Ref<camera2> steering = ship->add<camera2>();
    steering->stiffBody = ship->add<RigidBody>();
    steering->speed = 2;
    steering->tilt = 5;
    steering->boundary = {-3, 3};
  });
  input().post(KeyInput{Key::right, true});
  app.wait(4);
  // Four seconds at speed 2 would lead to 8 without the boundary.
  EXPECT_NEAR(find("Ship")->position.x, 3, 0.1f);
  EXPECT_NEAR(find("Ship")->position.y, 0, 0.3f);
  // The key is still down, so the ship keeps its tilt at the edge: speed 2 times 5, turned
  // negative.
  EXPECT_EQ(find("Ship")->rotation, -10);
}

}  // namespace
}  // namespace moxa
