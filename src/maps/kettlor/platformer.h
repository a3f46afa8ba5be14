#pragma once

#include "engine/engine.h"

namespace moxa {

inline const std::string kPlayerTag = "Player";
inline constexpr int kGroundLayer = 8;

/// Runs, turns and jumps. Its object needs a rigid body, an animator and a child "GroundCheck" at its feet.
class PlatformerCharacter2D final : public Behaviour {
 public:
  float m_MaxSpeed = 10;
  float m_JumpForce = 400;
  bool m_AirControl = false;
  uint32_t m_WhatIsGround = kAllLayers;
  Event<> jumped;

  /// Once in each physics step; `move` runs from -1 to 1.
  void Move(float move, bool jump);
  bool isGrounded() const { return m_Grounded; }

  void onPhysicsStep() override;

 private:
  void onWake() override;
  void Flip();

  Ref<Object> m_GroundCheck;
  Ref<Animator> m_Anim;
  Ref<RigidBody> m_Rigidbody2D;
  bool m_Grounded = false;
  bool m_FacingRight = true;
};

/// Steers its object's character with the joystick and the jump button.
class Platformer2DUserControl final : public Behaviour {
 public:
  void onFrame() override { m_Jump = m_Jump || input().buttonWentDown("Jump"); }
  void onPhysicsStep() override;

 private:
  bool m_Jump = false;
};

/// A zone that loads the base scene afresh when the player enters it.
class Restarter : public Component, public ContactListener {
 public:
  void onTriggerEnter(Ref<Object> other) override;
};

class ReiniciaCena final : public Restarter {};

/// Pushes its object's rigid body where the stick points.
class FloatingPlayer2DController final : public Behaviour {
 public:
  float moveForce = 5;
  float boostMultiplier = 2;

  void onPhysicsStep() override;
};

}  // namespace moxa
