/*
 * Checks the interface as a finger and an eye meet it: which object takes a tap, how lists, fields
 * and controls respond, and what is drawn. The fixture keeps one canvas, and addButton makes
 * objects that add their name to taps when clicked, so a test can compare what was hit, in order.
 * The drawing tests render the screen to a Bitmap and read its pixels, or compare two draw lists.
 */
#include "engine/render/renderer.h"
#include "kit/widgets.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Interface : GameTest {
  List<std::string> taps;
  Ref<Object> canvas;

  Interface() {
    stageCanvas([&](Ref<Object> made) { canvas = made; });
  }

  Ref<Object> addButton(const Ref<Object>& parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
    Ref<Object> button = parent->addChild(name, at, size);
    // The name is captured by copy because the handler outlives this call.
    onClick(button, [this, name] { taps.push_back(name); });
    return button;
  }
};

TEST_F(Interface, ABlockerHidesTheCollidersBelowItButNotAButtonAboveIt) {
  canvas->scene().add("Camera")->add<Camera>();
  addButton(canvas->scene().root(), "Marker", {}, {})->add<CircleCollider>(1);
  const Ref<Object> blocker = addCover(canvas, "Blocker");
  // Added after the blocker, so it lies above it and still takes its tap.
  addButton(canvas, "Back", look::kTopLeft);
  app.tap(kScreenCenter);
  app.tap("Back");
  blocker->hide();
  // This point is about 99 from the centre and misses the marker, while the next, at 70, hits it.
  // The collider is thus tested as a circle; its bounding square would take both.
  app.tap(kScreenCenter + Vec2{70, 70});
  app.tap(kScreenCenter + Vec2{70, 0});
  EXPECT_THAT(taps, ElementsAre("Back", "Marker"));
}

TEST_F(Interface, ALaterSceneIsOnTopAndAGreyedButtonSwallowsWhatADisabledOneLetsThrough) {
  addButton(canvas, "Below");
  Ref<Button> above;
  stage([&](Scene& scene) { above = addButton(scene.addCanvas(), "Above")->get<Button>(); }, "Later");
  app.tap(kScreenCenter);
  // Three taps on one spot give two entries: the greyed button takes the second tap and does
  // nothing with it, and the disabled one lets the third through to the button below.
  above->interactable = false;
  app.tap(kScreenCenter);
  above->setEnabled(false);
  app.tap(kScreenCenter);
  EXPECT_THAT(taps, ElementsAre("Above", "Below"));
}

TEST_F(Interface, ADragScrollsAListInsteadOfClickingAndWhatIsScrolledOutTakesNoTaps) {
  const Ref<Object> window = canvas->addChild("Window", {}, {100, 200});
  const Ref<Object> list = window->add<ScrollView>()->content = window->addChild("List");
  list->add<LayoutGroup>(LayoutGroup::kColumn, Vec2{});
  // Three buttons of 100 in a window of 200 leave C outside until the drag scrolls it into view.
  for (const char* name : {"A", "B", "C"}) addButton(list, name);
  app.wait(0.1f);
  app.tap("C");
  app.drag(kScreenCenter - Vec2{0, 60}, kScreenCenter + Vec2{0, 60});
  EXPECT_THAT(taps, IsEmpty());
  app.tap("C");
  // A move of 3 in each direction still counts as a tap, not as a drag.
  app.drag(Session::pointOn(find("B")), Session::pointOn(find("B")) + Vec2{3, 3});
  EXPECT_THAT(taps, ElementsAre("C", "B"));
}

TEST_F(Interface, ASecondFingerCountsOnlyWithMultitouch) {
  const Vec2 left = addButton(canvas, "Left", {-200, 0})->worldPosition();
  const Vec2 right = addButton(canvas, "Right", {200, 0})->worldPosition();
  // The first round yields Left alone. In the second the right finger lifts first, so Right comes
  // before Left.
  for (const bool multitouch : {false, true}) {
    input().multitouch = multitouch;
    app.press(left);
    app.press(right, 1);
    app.release(right, 1);
    app.release(left);
  }
  EXPECT_THAT(taps, ElementsAre("Left", "Right", "Left"));
}

TEST_F(Interface, AnAlphaHitTestPassesTapsWhereThePictureIsClear) {
  addButton(canvas, "Ball", {}, {200, 200})->add<Image>(course().word("ball").picture())->alphaHitThreshold = 0.5f;
  app.tap(kScreenCenter + Vec2{95, 95});
  EXPECT_THAT(taps, IsEmpty());
  app.tap(kScreenCenter);
  EXPECT_THAT(taps, SizeIs(1));
}

TEST_F(Interface, AFieldEditsWholeCharactersAndNeverShowsAPassword) {
  const Ref<InputField> field = addField(canvas, "Field", "key", "Password", {}, {400, 80});
  field->isPassword = true;
  field->characterLimit = 3;
  app.type("ignored");
  app.tap("Field");
  // The limit of 3 keeps "pãé", and the deletion takes the whole é, although it is two bytes in
  // UTF-8.
  app.type("pãés");
  app.key(Key::backspace);
  EXPECT_EQ(field->text(), "pã");
  EXPECT_EQ(Session::textOf("Field"), "••");
}

TEST_F(Interface, DropdownSliderAndToggleFollowTheFinger) {
  const Ref<Dropdown> dropdown = canvas->addChild("Dropdown", {0, 200}, {300, 60})->add<Dropdown>();
  dropdown->caption = addText(dropdown->object(), "Chosen", "", {}, {280, 50}, 30);
  dropdown->options = {"One", "Two"};
  const Ref<Slider> slider = canvas->addChild("Slider", {0, -200}, {400, 60})->add<Slider>();
  slider->maximum = 100;
  const Ref<Toggle> toggle = canvas->addChild("Toggle", {400, 0}, {90, 90})->add<Toggle>();
  toggle->mark = toggle->object()->addChild("Mark");

  app.tap("Dropdown");
  app.tap("Item 1");
  // The slider runs from x 440 to 840, so 740 gives (740 - 440) / 400 = 0.75 of the maximum. The
  // finger ends 140 above its centre line and still moves it.
  app.drag(Vec2{500, 160}, Vec2{740, 300});
  app.tap("Toggle");
  EXPECT_EQ(Session::textOf("Chosen"), "Two");
  EXPECT_EQ(slider->value, 75);
  EXPECT_TRUE(find("Mark"));
}

TEST_F(Interface, TheScreenKeepsItsShapeInAnyWindowAndYPointsUp) {
  addCover(canvas, "Ground", kWhite);
  addBox(canvas, "TopRight", {Color::hex(0xff0000)}, {320, 180}, {640, 360});
  // A 16:9 picture in a window of 400 by 300 is 225 high, which leaves margins of 37.5 above and
  // below. Bitmap rows count downwards, so row 45 is just inside the top and row 255 just inside
  // the bottom.
  Renderer tablet{400, 300, resources().folder()};
  tablet.draw(DrawList::ofScreen());
  const Bitmap shot = tablet.snapshot();
  EXPECT_EQ(shot.at(390, 45), 0xffff0000);
  EXPECT_EQ(shot.at(390, 255), 0xffffffff);
  EXPECT_NE(shot.at(390, 20), 0xffff0000);
  // The lowest byte is blue, which is 0 in the red box and 255 in the white ground.
  EXPECT_GT(shot.at(390, 20) & 0xff, 0xa0) << "the margin is a shade of the white ground";
  EXPECT_NEAR(glm::distance(tablet.toScreen({1, 37 / 300.f}), kScreen), 0, 1);
}

TEST_F(Interface, ALongTextShrinksIntoItsRectangle) {
  addCover(canvas, "Ground", kWhite);
  addText(canvas, "Text", "Configurações e mais configurações, sem fim", {}, {200, 60}, 60, kBlack);
  // At this size one pixel is one unit of the screen.
  Renderer renderer{1280, 720, resources().folder()};
  renderer.draw(DrawList::ofScreen());
  const Bitmap shot = renderer.snapshot();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) != 0xffffffff)
        ++(Rect::around(kScreenCenter, {208, 72}).contains(Vec2{x, y}) ? inside : outside);
    }
  }
  // Without this check a text that is not drawn at all would pass. The counted rectangle allows 4
  // pixels of overhang at the sides and 6 above and below.
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(Interface, WhatMovesUnderAnOpaqueBackdropDoesNotChangeTheScreen) {
  const Ref<Object> hidden = addBox(canvas, "Hidden", look::card, {}, {100, 100});
  addBackdrop(canvas, "farm");
  const Ref<Object> seen = addBox(canvas, "Seen", look::card, {}, {100, 100});
  const DrawList before = DrawList::ofScreen();
  // Covered by the opaque backdrop, the box may move without changing the list.
  hidden->position.x = 50;
  EXPECT_TRUE(DrawList::ofScreen() == before);
  seen->position.x = 50;
  EXPECT_FALSE(DrawList::ofScreen() == before);
}

}  // namespace
}  // namespace moxa
