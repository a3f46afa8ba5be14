#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/graphics.h"

namespace moxa {

/// Gives way under the finger and raises `clicked`. Disabled, it lets taps through; not interactable, it swallows them.
class Button : public Component, public Tappable {
 public:
  bool interactable = true;
  Event<> clicked;

  void onPointerDown(const Pointer& pointer) override;
  void onPointerUp(const Pointer& /*pointer*/) override { object()->squeeze = 1; }
  void onTap(const Pointer& pointer) override;
  bool wantsTaps() const override { return interactable; }

 private:
  void onDisable() override { object()->squeeze = 1; }
};

/// Makes the object a button, if it is not one yet, and binds a handler.
Ref<Button> onClick(const Ref<Object>& object, std::function<void()> handler);

/// Presses and taps as events for a scene to bind.
class TapEvents final : public Component, public Tappable {
 public:
  Event<const Pointer&> pressed;
  Event<const Pointer&> released;
  Event<const Pointer&> tapped;

  void onPointerDown(const Pointer& pointer) override { pressed(pointer); }
  void onPointerUp(const Pointer& pointer) override { released(pointer); }
  void onTap(const Pointer& pointer) override { tapped(pointer); }
};

class DragEvents final : public Component, public Draggable {
 public:
  Event<const Pointer&> began;
  Event<const Pointer&> moved;
  Event<const Pointer&> ended;

  void onBeginDrag(const Pointer& pointer) override { began(pointer); }
  void onDrag(const Pointer& pointer) override { moved(pointer); }
  void onEndDrag(const Pointer& pointer) override { ended(pointer); }
};

class Toggle final : public Button {
 public:
  Ref<Object> mark;  ///< Shown while the toggle is on.
  Event<bool> changed;

  bool isOn() const { return on_; }
  void setOn(bool on);
  void onTap(const Pointer& pointer) override;

 private:
  void onWake() override { mark->setShown(on_); }
  bool on_ = false;
};

/// Its object's rectangle is the track.
class Slider final : public Behaviour, public Tappable, public Draggable {
 public:
  float value = 0;
  float maximum = 1;
  Ref<Object> handle;
  Ref<Object> fill;  ///< A child with its pivot on the left, as wide as the value.
  Event<> grabbed;
  Event<float> changed;  ///< By the user.
  Event<> released;

  void onPointerDown(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& /*pointer*/) override { released(); }
  void onLateFrame() override;
};

/// A window on a larger child, moved by dragging or by the wheel. The child starts in the top left corner.
class ScrollView final : public Behaviour, public Draggable {
 public:
  Ref<Object> content;
  Vec2 scrolled{};  ///< Rightwards and downwards.

  void onBeginDrag(const Pointer& /*pointer*/) override { held_ = true; }
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& /*pointer*/) override { held_ = false; }
  bool wantsDrags() const override { return range() != Vec2{}; }
  void onLateFrame() override;

 private:
  void onWake() override { object()->clipsChildren = true; }
  Vec2 range() const { return glm::max(content->size - object()->size, Vec2{}); }

  Vec2 velocity_{};
  Vec2 dragged_{};
  bool held_ = false;
};

/// Sets the shown children side by side in rows, centred, and makes its object as large as they are.
class LayoutGroup final : public Behaviour {
 public:
  static constexpr int kRow = 1 << 20;
  static constexpr int kColumn = 1;

  LayoutGroup(int perRow, Vec2 spacing) : perRow(perRow), spacing(spacing) {}

  int perRow;
  Vec2 spacing;
  Vec2 padding{};

  /// Happens by itself at the end of each frame.
  void arrange();
  void onLateFrame() override { arrange(); }
};

/// Shows the chosen option in `caption`. A tap opens a list of all of them, over everything else.
class Dropdown final : public Button {
 public:
  List<std::string> options;
  Ref<Text> caption;
  BoxStyle listStyle;
  Event<int> changed;

  int value() const { return value_; }
  /// Raises `changed` if the value is a new one.
  void setValue(int value);
  void onTap(const Pointer& pointer) override;

 private:
  void onWake() override { setValue(value_); }
  int value_ = 0;
};

/// One line of typed text, edited at its end.
class InputField : public Behaviour, public Tappable, public KeyboardListener {
 public:
  Ref<Text> label;
  Ref<Object> placeholder;  ///< Optional; shown while the field is empty.
  int characterLimit = 0;   ///< 0 for none. In a field of one character, typing replaces it.
  bool isPassword = false;
  bool interactable = true;
  bool usesDeviceKeyboard = true;
  Event<const std::string&> changed;
  Event<> submitted;
  Event<> editEnded;

  const std::string& text() const { return text_; }
  /// Raises `changed` if the text is a new one.
  void setText(std::string text);
  void focus() { input().setFocus(object()); }
  bool isFocused() const { return input().focus() == object(); }

  void onPointerDown(const Pointer& pointer) override;
  bool wantsTaps() const override { return interactable; }
  void onText(const std::string& text) override;
  void onKey(Key key) override;
  void onBlur() override;
  bool wantsDeviceKeyboard() const override { return usesDeviceKeyboard; }
  void onLateFrame() override { showText(); }

 private:
  void showText();
  std::string text_;
};

/// An on-screen stick that feeds the axes "Horizontal" and "Vertical".
class Joystick final : public Component, public Tappable, public Draggable {
 public:
  Ref<Object> knob;

  void onPointerDown(const Pointer& pointer) override { onDrag(pointer); }
  void onDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& /*pointer*/) override { tilt({}); }

 private:
  void onDisable() override { tilt({}); }
  void tilt(Vec2 direction);
};

/// An on-screen button that feeds a named input button, such as "Jump".
class VirtualButton final : public Button {
 public:
  explicit VirtualButton(std::string name) : name_(std::move(name)) {}

  void onPointerDown(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;

 private:
  void onDisable() override { onPointerUp({}); }
  std::string name_;
};

}  // namespace moxa
