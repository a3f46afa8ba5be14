#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace moxa {

/// Changes a value over time, from what it is when the tween's delay is over.
/// It outlives the sequence that began it and ends with its target. Set it up in the statement that makes it:
/// `scaleTo(card, 1.2f, 0.1f).ease(Ease::backOut).yoyo(2).then(...)`.
class Tween {
 public:
  static constexpr int kForever = -1;
  /// Sets the value for a progress of 0 to 1.
  using Apply = std::function<void(float)>;

  Tween(Ref<Object> target, float duration, std::function<Apply()> begin)
      : target_(std::move(target)), duration_(duration), begin_(std::move(begin)) {}

  Tween& ease(Ease ease);
  Tween& delay(float seconds);
  /// Plays this many times, each from the start.
  Tween& loops(int count);
  /// Plays this many times, there and back in turn.
  Tween& yoyo(int count);
  Tween& then(std::function<void()> completion);

 private:
  friend class Tweens;
  void advance(float delta);

  Ref<Object> target_;
  float duration_;
  std::function<Apply()> begin_;
  Apply apply_;
  std::function<void()> completion_;
  Ease ease_ = Ease::quadOut;
  float elapsed_ = 0;
  int loops_ = 1;
  bool yoyo_ = false;
  bool ended_ = false;
};

class Tweens {
 public:
  Tween& add(Tween tween) { return *running_.emplace_back(std::make_unique<Tween>(std::move(tween))); }
  void stop(const Ref<Object>& target);
  void advance(float delta);

 private:
  std::vector<std::unique_ptr<Tween>> running_;
};

Tweens& tweens();

Tween& tween(const Ref<Object>& target, float duration, Tween::Apply apply);
Tween& moveTo(const Ref<Object>& target, Vec2 local, float duration);
Tween& moveToWorld(const Ref<Object>& target, Vec2 world, float duration);
Tween& scaleTo(const Ref<Object>& target, Vec2 scale, float duration);
Tween& scaleTo(const Ref<Object>& target, float scale, float duration);
Tween& rotateTo(const Ref<Object>& target, float degrees, float duration);
/// Fades the object with its children.
Tween& fadeTo(const Ref<Object>& target, float opacity, float duration);
/// Leaves the values as they are; no completion runs.
inline void stopTweens(const Ref<Object>& target) { tweens().stop(target); }

}  // namespace moxa
