#pragma once

#include "engine/base/ref.h"

namespace moxa {

class Object;
class Scene;

/// A part of an object. Game rules derive from Behaviour, which adds frames and sequences.
class Component : public Entity {
 public:
  Ref<Object> object() const;
  Scene& scene() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, and on an active object.
  bool isLive() const;
  /// Takes the component off its object.
  void destroy();

 protected:
  /// When the object first becomes active. Other objects may not be awake yet: set up in Behaviour::onStart.
  virtual void onWake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Only for a component that woke. During an unload, the rest of the scene can still be read.
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Scenes;

  /// Makes the callbacks that are due after a change of `isLive`.
  void catchUp();
  void retire();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool announced_ = false;  ///< onEnable was called, and onDisable not since.
  bool retired_ = false;
};

}  // namespace moxa
