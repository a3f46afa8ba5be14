/*
 * Turns queued input events into per-frame state and into callbacks on scene objects. `dispatch`
 * clears what belongs to the last frame and hands each event to the `handle` for its type. A press
 * is stored under its finger with the object it hit, and the moves and release of that finger work
 * from this entry. Keys and text go to the focused object.
 */
#include "engine/ui/input.h"

#include "engine/physics/physics.h"
#include "engine/scene/view.h"

namespace moxa {
namespace {

constexpr float kDragThreshold = 8;

template <class Interface, class... Args, class... Values>
void tell(const Ref<Object>& object, void (Interface::*callback)(Args...), const Values&... values) {
  if (!object) return;
  for (Interface* listener : object->listeners<Interface>()) {
    guarded(object.get(), [&] { (listener->*callback)(values...); });
  }
}

bool isHit(const Placed& at, Vec2 screen) {
  const Object& object = *at.object;
  if (!at.clip.contains(screen)) return false;
  const Vec2 local = at.toScreen.inverse()(screen);
  if (!at.onCanvas && object.get<Collider>()) {
    const auto inside = [&](const Collider* collider) { return collider->contains(local); };
    if (std::ranges::none_of(object.listeners<Collider>(), inside)) return false;
  } else if (object.size == Vec2{} || !object.rect().contains(local)) {
    return false;
  }
  // An object that nothing could react to is no hit, so the search goes on to what lies beneath.
  if (!object.blocksTaps && object.listeners<Tappable>().empty() && object.listeners<Draggable>().empty()) return false;
  return std::ranges::all_of(object.listeners<HitFilter>(),
                             [&](HitFilter* filter) { return filter->acceptsHit(local); });
}

Ref<Object> nearestDraggable(Ref<Object> object) {
  while (object && object->listeners<Draggable>().empty()) object = object->parent();
  return object;
}

}  // namespace

Vec2 Pointer::world() const { return Camera::main()->screenToWorld(position); }

Ref<Object> objectAt(Vec2 screen) { return objectAt(screen, placeObjects()); }

// Searches from the back, so `placed` must list what lies on top last.
Ref<Object> objectAt(Vec2 screen, const std::vector<Placed>& placed) {
  const auto hit = std::find_if(placed.rbegin(), placed.rend(), [&](const Placed& at) { return isHit(at, screen); });
  return hit == placed.rend() ? nullptr : hit->object;
}

Rect tapArea(const Object& object) {
  const Ref<Collider> collider = isOnCanvas(object) ? Ref<Collider>{} : object.get<Collider>();
  return toScreen(object).bounds(collider ? collider->bounds() : object.rect());
}

bool wantsPointer(const Object& object) {
  return std::ranges::any_of(object.listeners<Tappable>(), &Tappable::wantsTaps) ||
         std::ranges::any_of(object.listeners<Draggable>(), &Draggable::wantsDrags);
}

void Input::dispatch() {
  pressed_ = released_ = false;
  wheel_ = 0;
  keysPressed_.clear();
  buttonsPressed_.clear();
  // The queue is emptied first, so an event posted by a callback waits for the next dispatch and
  // cannot disturb this loop.
  for (const InputEvent& event : std::exchange(queue_, {})) {
    std::visit([this](const auto& detail) { handle(detail); }, event);
  }
}

void Input::handle(const PointerInput& event) {
  const Pointer pointer{position_ = event.position};
  const auto held = presses_.find(event.finger);
  if (event.phase == PointerInput::press) {
    // Without `multitouch`, a second finger gets no entry, so its moves and release are dropped
    // below.
    if (held != presses_.end() || (!multitouch && !presses_.empty())) return;
    pressed_ = true;
    const Ref<Object> object = objectAt(event.position);
    presses_[event.finger] = {object, {}, event.position};
    // The old focus hears `onBlur` before the new object hears `onPointerDown`, in which it may
    // take the focus.
    if (object != focus_) setFocus({});
    return tell(object, &Tappable::onPointerDown, pointer);
  }
  if (held == presses_.end()) return;
  // The release counts as a move too: a draggable pressed at x 0 and let go at x 20 is dragged,
  // not tapped, even with no move between.
  moveTo(held->second, event.position);
  if (event.phase == PointerInput::move) return;

  released_ = true;
  const Press press = held->second;
  presses_.erase(held);
  // A quick drag may fit between two physics steps; the piece must still have touched where it was let go.
  if (press.isDrag) physics().updateContacts();
  const bool isTap = !press.isDrag && press.object && objectAt(event.position) == press.object;
  tell(press.object, &Tappable::onPointerUp, pointer);
  if (isTap) tell(press.object, &Tappable::onTap, pointer);
  tell(press.dragged, &Draggable::onEndDrag, pointer);
}

void Input::moveTo(Press& press, Vec2 position) {
  const Pointer pointer{position, position - press.lastEvent};
  if (!press.isDrag) {
    // `lastEvent` stays at the press until a drag begins, so small steps add up: 5 and 5 more in
    // one direction make 10.
    if (glm::length(pointer.delta) < kDragThreshold) return;
    // A small finger wobbles: on something that cannot be dragged, the press stays a tap.
    press.dragged = nearestDraggable(press.object);
    press.isDrag = static_cast<bool>(press.dragged);
    if (!press.isDrag) return;
    tell(press.dragged, &Draggable::onBeginDrag, pointer);
  }
  if (pointer.delta == Vec2{}) return;
  press.lastEvent = position;
  tell(press.dragged, &Draggable::onDrag, pointer);
}

void Input::handle(const KeyInput& event) {
  if (event.key == Key::space) setButton("Jump", event.down);
  if (!event.down) {
    keysHeld_.erase(event.key);
    return;
  }
  // A repeated down event of a held key is not a new press, yet `onKey` still gets it.
  if (keysHeld_.insert(event.key).second) keysPressed_.insert(event.key);
  tell(focus(), &KeyboardListener::onKey, event.key);
}

void Input::handle(const TextInput& event) { tell(focus(), &KeyboardListener::onText, event.text); }

// Opposite arrows cancel out, and a set value of 0.6 with the right arrow held gives 1.6, cut to
// 1.
float Input::axis(const std::string& name) const {
  const auto arrows = [this](Key less, Key more) { return static_cast<float>(isKeyHeld(more) - isKeyHeld(less)); };
  float value = axes_.contains(name) ? axes_.at(name) : 0;
  if (name == "Horizontal") value += arrows(Key::left, Key::right);
  if (name == "Vertical") value += arrows(Key::down, Key::up);
  return std::clamp(value, -1.f, 1.f);
}

void Input::setButton(const std::string& name, bool held) {
  if (!held) {
    // `buttonsPressed_` is left alone, so a press and release within one frame still shows in
    // `buttonWentDown`.
    buttonsHeld_.erase(name);
  } else if (buttonsHeld_.insert(name).second) {
    buttonsPressed_.insert(name);
  }
}

void Input::setFocus(const Ref<Object>& object) {
  // `focus_` changes before the call, so `onBlur` already sees the new focus.
  if (object != focus_) tell(std::exchange(focus_, object), &KeyboardListener::onBlur);
}

bool Input::wantsDeviceKeyboard() const {
  return focus() && std::ranges::any_of(focus_->listeners<KeyboardListener>(), &KeyboardListener::wantsDeviceKeyboard);
}

}  // namespace moxa
