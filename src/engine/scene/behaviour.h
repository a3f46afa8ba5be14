#pragma once

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/sequence.h"

namespace moxa {

/// A component with rules: it starts, gets frames and runs sequences.
/// It takes input and contacts by also deriving from Tappable, Draggable or ContactListener.
class Behaviour : public Component {
 public:
  /// Runs at once up to the first wait. The sequence ends when this object is hidden or destroyed.
  void run(Sequence sequence) { sequences().run(*this, std::move(sequence)); }
  /// Runs `action` after a wait, on the same terms.
  void after(float delay, std::function<void()> action);
  void stopSequences() { sequences().endAllOf(*this); }

  /// Plays a clip once on this object's audio source and returns its length: `co_await seconds(play(clip))`.
  float play(const Clip& clip, float volume = 1);

  /// Once, before the first frame in which the behaviour is live, when the whole scene exists.
  virtual void onStart() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}

 private:
  friend class Scenes;
  bool started_ = false;
};

/// A behaviour made of lambdas, for the small things that a scene does by itself.
class Script final : public Behaviour {
 public:
  Event<> started;
  Event<> enabled;
  Event<> everyFrame;

  void onStart() override { started(); }
  void onFrame() override { everyFrame(); }

 private:
  void onEnable() override { enabled(); }
};

}  // namespace moxa
