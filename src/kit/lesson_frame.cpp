/*
 * Builds what the lessons have in common as layers of one canvas. The constructor's order matters,
 * since later children lie over earlier ones. The other methods hang their parts on the controls
 * or the windows, and scripts look up progress and button state in each frame, so nobody has to
 * report a change.
 */
#include "kit/lesson_frame.h"

namespace moxa {

LessonFrame::LessonFrame(Scene& scene, const Lesson& lesson, std::function<void()> goBack)
    : lesson_(lesson), controller_(scene.add("controle")), canvas_(scene.addCanvas()) {
  addBackdrop(canvas_, lesson.backdrop);
  playArea_ = canvas_->addChild("Game", {}, kScreen);
  controls_ = canvas_->addChild("Controls", {}, kScreen);
  // When shown, it covers the play area and the controls, but neither the windows nor the back
  // button, which are added after it.
  blocker_ = addCover(canvas_, "Blocker");
  blocker_->hide();
  windows_ = canvas_->addChild("Windows", {}, kScreen);
  addBackButton(canvas_, std::move(goBack));
}

Ref<Text> LessonFrame::addTitle(const std::string& text) const {
  const Ref<Object> pill = addBox(controls_, "Title", look::pill, {0, look::kTopLeft.y}, {720, 96});
  return addText(pill, "TitleText", text, {}, {650, 80}, 46);
}

void LessonFrame::addProgress(int total, std::function<int()> done) const {
  constexpr int kPerRow = 6;
  constexpr float kStep = 36;
  // Evens out the rows: 10 stars make two rows of 5 instead of 6 and 4. The total must be at least
  // 1, as the next line divides by the rows.
  const int rows = (total + kPerRow - 1) / kPerRow;
  const int perRow = (total + rows - 1) / rows;
  const Vec2 size = Vec2{perRow, rows} * kStep + 22.f;
  // The plate's right edge stays at 622: five stars a row are 202 wide, which puts the centre at
  // 521.
  const Ref<Object> plate = addBox(controls_, "Progress", look::card, {622 - size.x / 2, look::kTopRight.y}, size);
  List<Ref<Object>> stars;
  for (const Vec2 at : gridPlaces(total, perRow, Vec2{kStep}))
    stars.push_back(addIcon(plate, "star", at, 34, look::sand));

  plate->add<Script>()->everyFrame += [stars, done = std::move(done)] {
    const int lit = done();
    for (int i = 0; i < stars.count(); ++i) {
      const Color color = i < lit ? look::gold : look::sand;
      // Stores the new color and compares it with the old one, so a star pops in only in the frame
      // in which it changes. From 2 done to 3, that is the third star alone.
      if (std::exchange(stars[i]->get<Image>()->color, color) != color) popIn(stars[i]);
    }
  };
}

Ref<Button> LessonFrame::addListenButton(std::function<void()> handler, const std::string& name) const {
  const Ref<Object> object = addImage(controls_, name, picture("Imagens/IconedeAudio"), look::kBottomRight, Vec2{120});
  Ref<Button> button = onClick(object, std::move(handler));
  object->add<Script>()->everyFrame += [object, button] { object->opacity = button->interactable ? 1 : 0.6f; };
  return button;
}

LessonFrame::StartWindow LessonFrame::addStartWindow(const std::string& instruction,
                                                     const std::string& buttonName) const {
  constexpr int kMostPictures = 4;
  constexpr float kQuietSeconds = 0.5f;
  const Ref<Object> window = addCover(windows_, "StartWindow", look::dusk);
  const Ref<Object> panel = addBox(window, "Panel", look::panel, {0, 30}, {760, 450});
  addText(panel, "LessonTitle", lesson_.title, {0, 158}, {680, 80}, 58);
  const int pictures = std::min(kMostPictures, lesson_.words.count());
  const auto places = gridPlaces(pictures, kMostPictures, {160, 0}, {0, 36});
  for (int i = 0; i < pictures; ++i) addImage(panel, "Preview", lesson_.words[i].picture(), places[i], Vec2{132});
  // Without pictures the instruction moves up into the space they would have taken.
  const Vec2 instructionAt{0, pictures > 0 ? -88 : 0};
  addText(panel, "Instruction", instruction, instructionAt, {660, 84}, 34)->style.bold = false;

  const Ref<Object> button = addRoundButton(window, buttonName, "play", look::green, {0, -195}, 150);
  addPointingHand(button, {34, -26});
  const Ref<Script> voice = window->add<Script>();
  voice->started += [voice, line = speech(instruction)] { voice->after(kQuietSeconds, [=] { voice->play(line); }); };
  // The script sits on the controls, so it still runs once the window is closed and then brings
  // them back.
  controls_->add<Script>()->everyFrame +=
      [controls = controls_, window] { controls->opacity = window && window->isActive() ? 0 : 1; };
  return {window, button};
}

}  // namespace moxa
