/*
 * Turns pointer, wheel and key input into the state of on-screen controls, and that state into the
 * look of their objects. Handlers change a value and raise its event, or, for scrolling, gather
 * movement for later. Sliders, scroll views, layouts and text fields bring their objects up to
 * date in onLateFrame, so that values set by code show too. Pointer positions come in screen units
 * and are taken into the control's own space first.
 */
#include "engine/ui/controls.h"

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view.h"

namespace moxa {
namespace {

Vec2 localPoint(const Object& object, const Pointer& pointer) { return toScreen(object).inverse()(pointer.position); }

}  // namespace

void Button::onPointerDown(const Pointer& /*pointer*/) {
  constexpr float kPressed = 0.92f;
  // Undone by onPointerUp and onDisable whatever `interactable` says by then, so a button made
  // inert during a press does not stay small.
  if (interactable) object()->squeeze = kPressed;
}

void Button::onTap(const Pointer& /*pointer*/) {
  if (interactable) clicked();
}

Ref<Button> onClick(const Ref<Object>& object, std::function<void()> handler) {
  Ref<Button> button = object->getOrAdd<Button>();
  button->clicked += std::move(handler);
  return button;
}

void Toggle::setOn(bool on) {
  // The state is stored before `changed` is raised, so a handler that sets the same value again
  // ends here instead of looping.
  if (std::exchange(on_, on) == on) return;
  mark->setShown(on);
  changed(on);
}

void Toggle::onTap(const Pointer& /*pointer*/) {
  if (interactable) setOn(!on_);
}

void Slider::onPointerDown(const Pointer& pointer) {
  grabbed();
  onDrag(pointer);
}

void Slider::onDrag(const Pointer& pointer) {
  const Rect track = object()->rect();
  // On a track from -100 to 100 with `maximum` 4, a finger at 50 gives 150 / 200 = 0.75, so 3.
  // Past the ends the clamp holds it at 0 or 4.
  value = maximum * std::clamp((localPoint(*object(), pointer).x - track.min.x) / track.size().x, 0.f, 1.f);
  changed(value);
}

void Slider::onLateFrame() {
  const Rect track = object()->rect();
  // A `maximum` of 0 shows as nothing reached instead of dividing by it. Only the shown part is
  // clamped, not `value`.
  const float reached = std::round(track.size().x * (maximum > 0 ? std::clamp(value / maximum, 0.f, 1.f) : 0));
  if (handle) handle->position.x = track.min.x + reached;
  if (fill) fill->size.x = reached;
}

void ScrollView::onDrag(const Pointer& pointer) {
  const Vec2 moved = toScreen(*object()).inverse().direction(pointer.delta);
  // Moves within one frame add up here until onLateFrame applies them. The content follows the
  // finger: 10 to the left scrolls 10 rightwards.
  dragged_ += Vec2{-moved.x, moved.y};
}

void ScrollView::onLateFrame() {
  constexpr float kNotch = 60;
  constexpr float kBraking = 5;
  const float delta = gameClock().delta;
  // Must read `dragged_` before it is emptied below. A finger at rest halves the speed each frame,
  // so pausing before letting go leaves little fling.
  if (held_ && delta > 0) velocity_ = glm::mix(velocity_, dragged_ / delta, 0.5f);
  if (!held_) {
    velocity_ = glm::length(velocity_) < 1 ? Vec2{} : velocity_ * std::exp(-kBraking * delta);
    scrolled += velocity_ * delta;
  }
  scrolled += std::exchange(dragged_, {});
  if (input().wheel() != 0 && tapArea(*object()).contains(input().pointer().position)) {
    (range().y > 0 ? scrolled.y : scrolled.x) -= input().wheel() * kNotch;
  }
  scrolled = glm::clamp(scrolled, {}, range());
  content->position = object()->rect().at({0, 1}) - content->rect().at({0, 1}) + Vec2{-scrolled.x, scrolled.y};
}

void LayoutGroup::arrange() {
  struct Row {
    List<Object*> members;
    Vec2 size{};
  };
  List<Row> rows;
  for (const auto& child : object()->ownedChildren()) {
    if (!child->isShown()) continue;
    if (rows.empty() || rows.back().members.count() == perRow) rows.emplace_back();
    Row& row = rows.back();
    row.size = {row.size.x + child->size.x + (row.members.empty() ? 0 : spacing.x),
                std::max(row.size.y, child->size.y)};
    row.members.push_back(child.get());
  }
  // Starts one gap short because each row adds one: two rows 40 high with a gap of 10 give -10 +
  // 50 + 50 = 90.
  Vec2 total{0, rows.empty() ? 0 : -spacing.y};
  for (const Row& row : rows) total = {std::max(total.x, row.size.x), total.y + row.size.y + spacing.y};
  object()->size = total + 2.f * padding;

  const Vec2 center = object()->rect().center();
  float top = center.y + total.y / 2;
  for (const Row& row : rows) {
    float left = center.x - row.size.x / 2;
    for (Object* member : row.members) {
      member->position = Vec2{left + member->size.x / 2, top - row.size.y / 2} - member->rect().center();
      left += member->size.x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
}

void Dropdown::setValue(int value) {
  value = std::clamp(value, 0, std::max(0, options.count() - 1));
  caption->text = options.empty() ? "" : options[value];
  if (std::exchange(value_, value) != value) changed(value);
}

void Dropdown::onTap(const Pointer& /*pointer*/) {
  if (!interactable) return;
  constexpr int kAboveAll = 1000;
  constexpr float kMargin = 12;
  const Ref<Object> veil = scene().addCanvas("Dropdown List");
  veil->get<Canvas>()->sortingOrder = kAboveAll;
  veil->add<TapEvents>()->tapped += [veil](const Pointer&) { veil->destroy(); };

  const Rect field = tapArea(*object());
  // Room for all options, but ending 12 above the bottom of the screen: ten options of 50 under a
  // field whose lower edge is at 300 get 288, and the rest is scrolled to.
  const Vec2 size{field.size().x, std::min(field.size().y * options.count(), field.min.y - kMargin)};
  const Ref<Object> window = veil->addChild("Options", field.at({0.5f, 0}) - Vec2{0, size.y / 2} - kScreenCenter, size);
  window->add<Box>(listStyle);
  const Ref<Object> list = window->add<ScrollView>()->content = window->addChild("List");
  for (int i = 0; i < options.count(); ++i) {
    const Ref<Object> item = list->addChild("Item " + std::to_string(i), {}, field.size());
    const Ref<Text> label =
        item->addChild("Label", {}, field.size() - 2 * kMargin)->add<Text>(options[i], caption->style);
    label->color = caption->color;
    label->style.bold = i == value_;
    // The list is closed before the value is set, so handlers of `changed` run after that. The
    // dropdown may be gone by the time of the tap, hence the check of `self`.
    onClick(item, [self = Ref<Dropdown>{this}, veil, i] {
      veil->destroy();
      if (self) self->setValue(i);
    });
  }
  list->add<LayoutGroup>(LayoutGroup::kColumn, Vec2{})->arrange();
}

void InputField::setText(std::string text) {
  // The limit counts characters, not bytes, and cuts at the end, so typing into a full field
  // changes nothing.
  if (auto typed = characters(text); characterLimit > 0 && typed.count() > characterLimit) {
    typed.resize(characterLimit);
    text = join(typed, "");
  }
  if (text == text_) return;
  text_ = text;
  showText();
  changed(text);
}

void InputField::showText() {
  constexpr int kLongestShown = 40;
  auto shown = characters(text_);
  // Drops from the front, so that the end, where typing happens, stays in view.
  if (shown.count() > kLongestShown) shown.erase(shown.begin(), shown.end() - kLongestShown);
  if (isPassword) std::ranges::fill(shown, "•");
  label->text = join(shown, "");
  label->showsCaret = isFocused() && characterLimit != 1;
  if (placeholder) placeholder->setShown(text_.empty() && !isFocused());
}

void InputField::onPointerDown(const Pointer& /*pointer*/) {
  if (interactable) focus();
}

void InputField::onText(const std::string& text) {
  if (interactable) setText(characterLimit == 1 ? text : text_ + text);
}

void InputField::onKey(Key key) {
  if (!interactable) return;
  // A character can take several bytes, so the last one's own size tells how much to cut.
  if (key == Key::backspace && !text_.empty()) setText(text_.substr(0, text_.size() - characters(text_).back().size()));
  if (key == Key::enter) submitted();
  if (key == Key::tab) {
    auto fields = findAll<InputField>();
    std::erase_if(fields, [](const Ref<InputField>& field) { return !field->interactable; });
    fields[(fields.indexOf(this) + 1) % fields.count()]->focus();
  }
}

void InputField::onBlur() { editEnded(); }

void Joystick::onDrag(const Pointer& pointer) {
  const Vec2 reach = localPoint(*object(), pointer) / (object()->size / 3.f);
  // Full tilt lies a third of the size from the centre: at size 180, a finger 90 to the side gives
  // 1.5 and is cut to 1, while 30 stays 0.5.
  tilt(reach / std::max(1.f, glm::length(reach)));
}

void Joystick::tilt(Vec2 direction) {
  input().setAxis("Horizontal", direction.x);
  input().setAxis("Vertical", direction.y);
  if (knob) knob->position = direction * (object()->size - knob->size) / 2.f;
}

void VirtualButton::onPointerDown(const Pointer& pointer) {
  Button::onPointerDown(pointer);
  input().setButton(name_, true);
}

void VirtualButton::onPointerUp(const Pointer& pointer) {
  Button::onPointerUp(pointer);
  // onDisable comes through here too, so disabling a held button also releases the input.
  input().setButton(name_, false);
}

}  // namespace moxa
