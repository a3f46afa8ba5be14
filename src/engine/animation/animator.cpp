/*
 * Runs a state machine of clips on the game clock. Each frame first lets at most one transition
 * change the state, then advances the clip's time, applies its pose and runs the cues that were
 * passed. The first state added is the entry state, so one must exist before the animator is
 * enabled.
 */
#include "engine/animation/animator.h"

#include "engine/base/clock.h"
#include "engine/ui/graphics.h"

namespace moxa {

AnimationClip flipbook(const Ref<Image>& image, List<Picture> frames, float perSecond, bool loops) {
  const int count = frames.count();
  const auto pose = [image, count, frames = std::move(frames)](float progress) {
    // A progress of 1 would give an index one past the end, hence the cap. With four frames, 0.5
    // shows frame 2.
    image->picture = frames[std::min(count - 1, static_cast<int>(progress * count))];
  };
  return {count / perSecond, loops, pose, {}};
}

void Animator::addState(const std::string& name, AnimationClip clip) {
  if (clips_.empty()) entry_ = state_ = name;
  clips_[name] = std::move(clip);
}

void Animator::addTransition(std::string from, std::string to, Condition when) {
  transitions_.push_back({std::move(from), std::move(to), std::move(when)});
}

void Animator::addTransition(std::string from, std::string to, const std::string& parameter, bool value) {
  // A parameter that was never set reads as false, so a transition waiting for false can fire at
  // once.
  addTransition(std::move(from), std::move(to), [=](const Animator& self) { return self.getBool(parameter) == value; });
}

float Animator::getFloat(const std::string& parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::playState(const std::string& name) {
  if (!clips_.contains(name)) throw std::logic_error("the animator has no state \"" + name + "\"");
  state_ = name;
  time_ = 0;
}

bool Animator::isFinished() const {
  const AnimationClip& clip = clips_.at(state_);
  return !clip.loops && time_ > clip.length;
}

void Animator::onFrame() {
  for (const Transition& transition : transitions_) {
    if ((transition.from != kAnyState && transition.from != state_) || !transition.when(*this)) continue;
    if (transition.to != state_) playState(transition.to);
    // The first transition that holds ends the search even if it leads to the current state, whose
    // clip then plays on without a restart.
    break;
  }
  if (isFinished()) return;

  const AnimationClip& clip = clips_.at(state_);
  const float before = time_;
  const float now = before + gameClock().delta * speed;
  const bool wrapped = clip.loops && now > clip.length;
  time_ = wrapped ? std::fmod(now, clip.length) : now;
  // A cue's action may call playState and reset time_, so the checks below use copies.
  const float reached = time_;
  if (clip.pose) clip.pose(std::min(1.f, reached / clip.length));
  for (const auto& cue : clip.events) {
    // The start counts and the end does not, so a cue on a frame boundary runs once. In a looping
    // clip of length 1, a step from 0.9 to 1.1 runs cues at 0.95 and, after the wrap, at 0.05.
    if ((cue.time >= before && cue.time < now) || (wrapped && cue.time < reached)) cue.action();
  }
}

}  // namespace moxa
