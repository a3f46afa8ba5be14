/*
 * Takes components through waking, enabling, disabling and retiring, with their callbacks guarded.
 * Callers change the flags first; catchUp then compares isLive with what was last announced and
 * makes the callback that is due.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace moxa {

void FaultScope::report(const std::exception& fault) {
  if (!current_) return logError("{}", fault.what());
  logError("scene \"{}\", object \"{}\": {}", current_->scene().name(), current_->name(), fault.what());
}

Ref<Object> Component::object() const { return object_; }

Scene& Component::scene() const { return object_->scene(); }

bool Component::isLive() const { return enabled_ && !retired_ && object_->isActive(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (awake_) catchUp();
}

void Component::catchUp() {
  if (!awake_ && !retired_ && object_->isActive()) {
    awake_ = true;
    scenes().enlist(*this);
    guarded(object_, [this] { onWake(); });
  }
  if (announced_ == isLive()) return;
  // Flipped before the callback, so that a setEnabled inside it is compared with the new state.
  announced_ = !announced_;
  guarded(object_, [this] { announced_ ? onEnable() : onDisable(); });
}

void Component::retire() {
  // Set first: isLive is now false, so catchUp can only disable, never wake or enable.
  if (std::exchange(retired_, true)) return;
  catchUp();
  if (awake_) guarded(object_, [this] { onDestroy(); });
}

void Component::destroy() {
  if (retired_) return;
  retire();
  markDestroyed();
  scenes().sweepLater(*object_);
}

}  // namespace moxa
