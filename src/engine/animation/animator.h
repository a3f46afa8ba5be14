#pragma once

#include <map>

#include "engine/scene/behaviour.h"

namespace moxa {

class Image;

struct AnimationClip {
  struct Cue {
    float time;
    std::function<void()> action;
  };

  float length = 1;
  bool loops = true;
  std::function<void(float progress)> pose;  ///< Gets 0 to 1.
  List<Cue> events;
};

/// A clip that shows pictures in turn.
AnimationClip flipbook(const Ref<Image>& image, List<Picture> frames, float perSecond, bool loops = true);

/// A state machine of clips, steered by parameters. It plays its first state afresh each time it is enabled.
class Animator final : public Behaviour {
 public:
  using Condition = std::function<bool(const Animator&)>;
  static inline const std::string kAnyState;

  float speed = 1;

  void addState(const std::string& name, AnimationClip clip);
  /// Transitions are tried in the order added.
  void addTransition(std::string from, std::string to, Condition when);
  void addTransition(std::string from, std::string to, const std::string& parameter, bool value);

  void setBool(const std::string& parameter, bool value) { parameters_[parameter] = value ? 1 : 0; }
  bool getBool(const std::string& parameter) const { return getFloat(parameter) != 0; }
  void setFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }
  float getFloat(const std::string& parameter) const;

  void playState(const std::string& name);
  const std::string& state() const { return state_; }
  /// A clip that does not loop has reached its end.
  bool isFinished() const;

  void onFrame() override;

 private:
  struct Transition {
    std::string from;
    std::string to;
    Condition when;
  };

  void onEnable() override { playState(entry_); }

  std::map<std::string, AnimationClip> clips_;
  List<Transition> transitions_;
  std::map<std::string, float> parameters_;
  std::string entry_;
  std::string state_;
  float time_ = 0;
};

}  // namespace moxa
