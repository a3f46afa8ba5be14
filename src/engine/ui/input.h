#pragma once

#include <map>
#include <optional>
#include <set>
#include <variant>

#include "engine/scene/object.h"

namespace moxa {

struct Placed;

/// A finger or the mouse.
struct Pointer {
  Vec2 position{};  ///< On the screen.
  Vec2 delta{};     ///< Since the last drag event; for the first, since the press.

  /// Where it points in the world, under the main camera.
  Vec2 world() const;
};

// An object is hit in its rectangle or, if it is in the world and has colliders, in those. It takes part in hit tests
// while it has an enabled component that is Tappable or Draggable, or has `blocksTaps` set.

class Tappable {
 public:
  virtual void onPointerDown(const Pointer& /*pointer*/) {}
  /// A press that began on the object has ended, wherever that was.
  virtual void onPointerUp(const Pointer& /*pointer*/) {}
  /// Pressed and released on the object, with no drag between.
  virtual void onTap(const Pointer& /*pointer*/) {}
  /// False for a control that is greyed out. It still swallows the tap.
  virtual bool wantsTaps() const { return true; }

 protected:
  ~Tappable() = default;
};

/// Also gets the drags that begin on a child which has no Draggable of its own.
class Draggable {
 public:
  virtual void onBeginDrag(const Pointer& /*pointer*/) {}
  virtual void onDrag(const Pointer& /*pointer*/) {}
  virtual void onEndDrag(const Pointer& /*pointer*/) {}
  /// False for a piece that is in place. It still swallows the drag.
  virtual bool wantsDrags() const { return true; }

 protected:
  ~Draggable() = default;
};

/// Lets a tap pass through parts of its object.
class HitFilter {
 public:
  virtual bool acceptsHit(Vec2 local) = 0;

 protected:
  ~HitFilter() = default;
};

enum class Key { left, right, up, down, space, enter, backspace, tab, escape, f1 };

struct PointerInput {
  enum Phase { press, move, release };
  Phase phase;
  Vec2 position;
  int64_t finger = 0;
};
struct KeyInput {
  Key key;
  bool down;
};
struct TextInput {
  std::string text;
};
struct WheelInput {
  float notches;
};
using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput>;

/// Gets the keyboard while its object has the focus.
class KeyboardListener {
 public:
  virtual void onText(const std::string& text) = 0;
  virtual void onKey(Key key) = 0;
  virtual void onBlur() = 0;
  virtual bool wantsDeviceKeyboard() const = 0;

 protected:
  ~KeyboardListener() = default;
};

class Input {
 public:
  bool multitouch = true;

  /// Takes effect in the next frame.
  void post(InputEvent event) { queue_.push_back(std::move(event)); }
  void dispatch();

  Pointer pointer() const { return {position_}; }
  /// In this frame.
  bool pointerWentDown() const { return pressed_; }
  bool pointerWentUp() const { return released_; }
  float wheel() const { return wheel_; }
  bool keyWentDown(Key key) const { return keysPressed_.contains(key); }
  bool isKeyHeld(Key key) const { return keysHeld_.contains(key); }

  /// "Horizontal" and "Vertical" also follow the arrow keys, and "Jump" the space bar.
  float axis(const std::string& name) const;
  void setAxis(const std::string& name, float value) { axes_[name] = value; }
  bool buttonWentDown(const std::string& name) const { return buttonsPressed_.contains(name); }
  bool isButtonHeld(const std::string& name) const { return buttonsHeld_.contains(name); }
  void setButton(const std::string& name, bool held);

  /// Empty when nothing that is active has the focus.
  Ref<Object> focus() const { return focus_ && focus_->isActive() ? focus_ : Ref<Object>{}; }
  void setFocus(const Ref<Object>& object);
  bool wantsDeviceKeyboard() const;

 private:
  struct Press {
    Ref<Object> object;
    Ref<Object> dragged;
    Vec2 lastEvent{};
    bool isDrag = false;
  };

  void handle(const PointerInput& event);
  void handle(const KeyInput& event);
  void handle(const TextInput& event);
  void handle(const WheelInput& event) { wheel_ += event.notches; }
  void moveTo(Press& press, Vec2 position);

  std::vector<InputEvent> queue_;
  std::map<int64_t, Press> presses_;
  Vec2 position_{};
  bool pressed_ = false;
  bool released_ = false;
  float wheel_ = 0;
  std::set<Key> keysPressed_;
  std::set<Key> keysHeld_;
  std::map<std::string, float> axes_;
  std::set<std::string> buttonsPressed_;
  std::set<std::string> buttonsHeld_;
  Ref<Object> focus_;
};

Input& input();

/// The topmost object that would get a tap at this point of the screen; empty if none would.
Ref<Object> objectAt(Vec2 screen);
Ref<Object> objectAt(Vec2 screen, const std::vector<Placed>& placed);
/// The part of the screen around the object's colliders or rectangle, whichever takes its taps.
Rect tapArea(const Object& object);
/// Whether a tap or a drag that reaches the object is acted on.
bool wantsPointer(const Object& object);

}  // namespace moxa
