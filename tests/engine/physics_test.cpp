/*
 * Checks which enter, exit and hit callbacks reach an object, when a drag counts as a drop, and
 * how bodies fall and jump. Feeler writes its callbacks down in order, and most tests compare that
 * list after a pointer, a tween, gravity or the test itself has moved something. Triggers stages a
 * piece and a target 400 apart, each 100 wide, so they do not touch at first.
 */
#include "activities/framework/drop_tests.h"
#include "support/game_test.h"

namespace moxa {
namespace {

class Feeler final : public Component, public ContactListener {
 public:
  List<std::string> felt;
  void onTriggerEnter(Ref<Object> other) override { felt.push_back("enter " + other->name()); }
  void onTriggerExit(Ref<Object> other) override { felt.push_back("exit " + other->name()); }
  void onCollisionEnter(Ref<Object> other) override { felt.push_back("hit " + other->name()); }
};

struct Triggers : GameTest {
  Ref<Object> piece;
  Ref<Object> target;
  int drops = 0;

  Triggers() {
    stageCanvas([&](Ref<Object> canvas) {
      target = canvas->addChild("Target", {200, 0}, {100, 100});
      target->setTag("Colisor");
      piece = canvas->addChild("Piece", {-200, 0}, {100, 100});
      piece->add<DragAndDrop2>()->EventoSoltar += [&] { ++drops; };
      for (const auto& object : {piece, target}) {
        addTrigger(object);
        object->add<Feeler>();
      }
    });
  }
};

TEST_F(Triggers, APieceThatJumpsHomeLeavesItsTargetEvenIfTheWholeDragFellWithinOneFrame) {
  // All three events are queued before a frame runs, so the drop must be noticed although no frame
  // sees the piece halfway.
  input().post(PointerInput{PointerInput::press, piece->worldPosition()});
  input().post(PointerInput{PointerInput::move, target->worldPosition()});
  input().post(PointerInput{PointerInput::release, target->worldPosition()});
  app.wait(0.1f);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(piece->position, Vec2(-200, 0));
}

TEST_F(Triggers, CrossingATargetIsNoDrop) {
  // The piece ends 300 beyond the target's centre, while two squares of 100 overlap only below a
  // distance of 100.
  app.drag(piece->worldPosition(), target->worldPosition() + Vec2{300, 0});
  EXPECT_THAT(piece->get<Feeler>()->felt, ElementsAre("enter Target", "exit Target"));
  EXPECT_EQ(drops, 0);
}

TEST_F(Triggers, HidingRaisesNoExitOnTheHiddenAndABlinkLeavesAndEntersAgain) {
  piece->position = target->position;
  app.wait(0.1f);
  // Hidden and shown again between two frames, the piece still has to give both sides an exit and
  // a new enter.
  piece->hide();
  piece->show();
  app.wait(0.1f);
  // This time the piece stays hidden: the target hears the exit, the piece itself does not.
  piece->hide();
  app.wait(0.1f);
  EXPECT_THAT(piece->get<Feeler>()->felt, ElementsAre("enter Target", "exit Target", "enter Target"));
  EXPECT_THAT(target->get<Feeler>()->felt, ElementsAre("enter Piece", "exit Piece", "enter Piece", "exit Piece"));
}

using Bodies = GameTest;

TEST_F(Bodies, AnObjectMovedByATweenStillCollides) {
  Ref<Feeler> walker;
  stage([&](Scene& scene) {
    scene.add("Wall", {5, 0}, {1, 4})->add<BoxCollider>();
    const Ref<Object> object = scene.add("Walker");
    object->add<CircleCollider>(0.5f);
    walker = object->add<Feeler>();
    // The walker has no RigidBody; the tween alone carries it through the wall at x 5.
    moveTo(object, {10, 0}, 2);
  });
  app.wait(2);
  EXPECT_THAT(walker->felt, ElementsAre("hit Wall"));
}

TEST_F(Bodies, FallLandAndJumpAlikeInTheWorldAndOnACanvas) {
  for (const float unit : {1.f, 100.f}) {
    Ref<Object> body;
    stage([&](Scene& scene) {
      const Ref<Object> space = unit == 1 ? scene.root() : scene.addCanvas();
      space->addChild("Floor", Vec2{0, -0.5f} * unit, Vec2{10, 1} * unit)->add<BoxCollider>();
      body = space->addChild("Body", Vec2{0, 3} * unit, Vec2{unit});
      body->add<BoxCollider>();
      // Gravity grows with the unit, so the fall takes equally long in both spaces. The floor's
      // top is at 0, which leaves the centre of the body at half its height, 0.5.
      body->add<RigidBody>()->gravityScale = unit;
      body->add<Feeler>();
    });
    app.wait(1);
    EXPECT_NEAR(body->position.y / unit, 0.5f, 0.05f) << unit;
    EXPECT_THAT(body->get<Feeler>()->felt, ElementsAre("hit Floor"));
    // The circle covers y -0.5 to -0.1, inside the floor and below the body. A canvas floor is not
    // found by it.
    EXPECT_THAT(physics().overlapCircle({0, -0.3f}, 0.2f), SizeIs(unit == 1 ? 1 : 0));

    body->get<RigidBody>()->addForce({0, 400 * unit});
    app.wait(0.8f);
    EXPECT_NEAR(body->position.y / unit, 3.7f, 0.2f) << unit;
    scenes().unload("Stage");
  }
}

}  // namespace
}  // namespace moxa
