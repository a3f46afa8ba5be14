/*
 * Creates tweens and advances them all once per call. A tween waits while its elapsed time is
 * negative, then calls `begin_` once to capture the start value, and from there applies eased
 * progress until its loops are done. Tweens owns them and drops those that have ended or lost
 * their target. Adding one does not stop an earlier tween on the same field; both keep writing,
 * the later one last.
 */
#include "engine/animation/tween.h"

namespace moxa {
namespace {

template <class Value>
Tween& tweenField(const Ref<Object>& target, Value Object::*field, Value to, float duration) {
  return tweens().add({&*target, duration, [=]() -> Tween::Apply {
                         // The start value is read when this inner function is made, after the
                         // delay, and not when the tween is created.
                         return [=, from = (*target).*field](float t) { (*target).*field = glm::mix(from, to, t); };
                       }});
}

}  // namespace

Tween& Tween::ease(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::delay(float seconds) {
  // The delay is stored as negative time, so a step that overshoots it carries the rest into the
  // tween.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::loops(int count) {
  loops_ = count;
  return *this;
}

Tween& Tween::yoyo(int count) {
  yoyo_ = true;
  return loops(count);
}

Tween& Tween::then(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

void Tween::advance(float delta) {
  elapsed_ += delta;
  if (elapsed_ < 0) return;
  // Until this step has gone well, so that a fault ends the tween.
  ended_ = true;
  if (!apply_) apply_ = begin_();

  constexpr float kSlack = 1e-4f;
  // A duration of zero or less finishes at once, which also avoids the divisions below. The slack
  // keeps rounding from costing an extra frame.
  const bool done = duration_ <= 0 || (loops_ != kForever && elapsed_ + kSlack >= duration_ * loops_);
  const int loop = done ? loops_ - 1 : static_cast<int>(elapsed_ / duration_);
  const float t = done ? 1 : elapsed_ / duration_ - loop;
  // With a duration of 0.5, two yoyo loops and 0.7 elapsed, loop is 1 and t is 0.4, played
  // backwards as 0.6. The last step of an even yoyo count thus lands on the start value.
  apply_(eased(ease_, yoyo_ && loop % 2 == 1 ? 1 - t : t));
  ended_ = done;
  if (done && completion_) completion_();
}

void Tweens::stop(const Ref<Object>& target) {
  // Only marks the tweens, since removing them here would disturb advance if a step or completion
  // calls this; the next clean-up erases them.
  for (const auto& tween : running_) tween->ended_ |= tween->target_ == target;
}

void Tweens::advance(float delta) {
  // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list.
  for (size_t i = 0, count = running_.size(); i < count; ++i) {
    // The list holds pointers, so this reference stays valid when a step adds a tween and the list
    // grows. The added one waits for the next call because the count was taken beforehand.
    Tween& tween = *running_[i];
    if (tween.target_ && !tween.ended_) guarded(tween.target_.get(), [&] { tween.advance(delta); });
  }
  std::erase_if(running_, [](const auto& tween) { return tween->ended_ || !tween->target_; });
}

Tween& tween(const Ref<Object>& target, float duration, Tween::Apply apply) {
  // There is no start value to capture, so beginning just hands over the given function.
  return tweens().add({&*target, duration, [apply = std::move(apply)] { return apply; }});
}

Tween& moveTo(const Ref<Object>& target, Vec2 local, float duration) {
  return tweenField(target, &Object::position, local, duration);
}

Tween& moveToWorld(const Ref<Object>& target, Vec2 world, float duration) {
  // A world position is reached through methods rather than a field, so tweenField cannot serve
  // here.
  return tweens().add({&*target, duration, [=]() -> Tween::Apply {
                         return [=, from = target->worldPosition()](float t) {
                           target->setWorldPosition(glm::mix(from, world, t));
                         };
                       }});
}

Tween& scaleTo(const Ref<Object>& target, Vec2 scale, float duration) {
  return tweenField(target, &Object::scale, scale, duration);
}

Tween& scaleTo(const Ref<Object>& target, float scale, float duration) {
  return scaleTo(target, Vec2{scale}, duration);
}

Tween& rotateTo(const Ref<Object>& target, float degrees, float duration) {
  return tweenField(target, &Object::rotation, degrees, duration);
}

Tween& fadeTo(const Ref<Object>& target, float opacity, float duration) {
  return tweenField(target, &Object::opacity, opacity, duration);
}

}  // namespace moxa
