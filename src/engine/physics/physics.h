#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace moxa {

/// Hears of what its object's colliders touch. No rigid body is needed, and position may be set in any way.
/// A contact in which either collider is a trigger raises the trigger callbacks, any other the collision callbacks.
///
/// Hiding an object, or disabling its collider, raises an exit on the other object only. Destroying raises none.
class ContactListener {
 public:
  virtual void onTriggerEnter(Ref<Object> /*other*/) {}
  /// In every physics step of the contact, the first too.
  virtual void onTriggerStay(Ref<Object> /*other*/) {}
  virtual void onTriggerExit(Ref<Object> /*other*/) {}
  virtual void onCollisionEnter(Ref<Object> /*other*/) {}
  virtual void onCollisionStay(Ref<Object> /*other*/) {}
  virtual void onCollisionExit(Ref<Object> /*other*/) {}

 protected:
  ~ContactListener() = default;
};

/// Triggers as events for a scene to bind.
class TriggerEvents final : public Component, public ContactListener {
 public:
  Event<Ref<Object>> entered;
  Event<Ref<Object>> exited;

  void onTriggerEnter(Ref<Object> other) override { entered(other); }
  void onTriggerExit(Ref<Object> other) override { exited(other); }
};

/// A convex shape in its object's own space. Those on canvases never touch those in the world.
class Collider : public Component {
 public:
  Vec2 offset{};
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;

  /// Anticlockwise; one point for a circle.
  virtual List<Vec2> corners() const = 0;
  virtual float roundness() const { return 0; }
  Rect bounds() const;
  bool contains(Vec2 local) const;

 private:
  friend class Physics;
  void onEnable() override;
  void onDisable() override;

  int turn_ = 0;  ///< Differs after every disabling, so that even the briefest ends its contacts.
};

class BoxCollider final : public Collider {
 public:
  /// Without a size it is the object's rectangle.
  explicit BoxCollider(Vec2 size = {}) : size(size) {}
  Vec2 size;

  List<Vec2> corners() const override;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius) : radius(radius) {}
  float radius;

  List<Vec2> corners() const override { return {offset}; }
  float roundness() const override { return radius; }
};

class PolygonCollider final : public Collider {
 public:
  /// Three to eight points.
  explicit PolygonCollider(List<Vec2> points) : points(std::move(points)) {}
  List<Vec2> points;

  List<Vec2> corners() const override;
};

/// Adds a box trigger; without a size it is the object's rectangle.
Ref<BoxCollider> addTrigger(const Ref<Object>& object, Vec2 size = {});

/// Lets gravity, forces and solid colliders move its object, which needs a solid collider itself. Its mass is 1.
class RigidBody final : public Component {
 public:
  float gravityScale = 1;  ///< Times 9.81 units a second squared: on a canvas, where units are small, use hundreds.
  bool fixedRotation = true;
  float drag = 0;
  Vec2 velocity{};

  /// Acts during the next physics step.
  void addForce(Vec2 force) { force_ += force; }

 private:
  friend class Physics;
  Vec2 force_{};
};

inline constexpr uint32_t kAllLayers = ~0u;
constexpr uint32_t layerMask(int layer) { return 1u << layer; }

class Physics {
 public:
  Physics();
  ~Physics();

  /// The objects in the world whose colliders overlap a circle.
  List<Ref<Object>> overlapCircle(Vec2 center, float radius, uint32_t layers = kAllLayers) const;

  // The steps of a frame. Between steps a body is shown part of the way from its last place to its present one.
  void beginSteps();
  void step();
  void endSteps(float shareOfNextStep);
  /// Raises the callbacks for where the colliders are now.
  void updateContacts();

 private:
  friend class Collider;
  struct State;
  std::unique_ptr<State> state_;
};

Physics& physics();

}  // namespace moxa
