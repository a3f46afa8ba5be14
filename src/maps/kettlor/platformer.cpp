/*
 * Turns input into movement in two beats: each frame a jump press is stored, and each physics step
 * hands it to Move together with the stick's axis. The ground test that Move relies on runs in the
 * character's own physics step.
 */
#include "maps/kettlor/platformer.h"

namespace moxa {

void PlatformerCharacter2D::onWake() {
  m_GroundCheck = object()->child("GroundCheck");
  m_Anim = object()->get<Animator>();
  m_Rigidbody2D = object()->get<RigidBody>();
}

void PlatformerCharacter2D::onPhysicsStep() {
  constexpr float k_GroundedRadius = 0.2f;
  const auto underfoot = physics().overlapCircle(m_GroundCheck->worldPosition(), k_GroundedRadius, m_WhatIsGround);
  // The circle may also overlap the character's own collider, which must not count as ground.
  m_Grounded = std::ranges::any_of(underfoot, [this](const Ref<Object>& other) { return other != object(); });
  m_Anim->setBool("Ground", m_Grounded);
}

void PlatformerCharacter2D::Move(float move, bool jump) {
  if (m_Grounded || m_AirControl) {
    m_Anim->setFloat("Speed", std::abs(move));
    m_Rigidbody2D->velocity.x = move * m_MaxSpeed;
    if (m_FacingRight ? move < 0 : move > 0) Flip();
  }
  if (!m_Grounded || !jump || !m_Anim->getBool("Ground")) return;
  // Cleared at once, so a second Move before the next ground test cannot jump again.
  m_Grounded = false;
  m_Anim->setBool("Ground", false);
  // The ground test reaches below the feet: a jump pressed just before landing must not be eaten by the fall.
  m_Rigidbody2D->velocity.y = 0;
  m_Rigidbody2D->addForce({0, m_JumpForce});
  jumped();
}

void PlatformerCharacter2D::Flip() {
  m_FacingRight = !m_FacingRight;
  object()->scale.x *= -1;
}

void Platformer2DUserControl::onPhysicsStep() {
  // Taking the press clears it: used or not, it lasts for one physics step.
  object()->get<PlatformerCharacter2D>()->Move(input().axis("Horizontal"), std::exchange(m_Jump, false));
}

void Restarter::onTriggerEnter(Ref<Object> other) {
  if (other->tag() == kPlayerTag) scenes().loadAlone(scenes().activeName());
}

void FloatingPlayer2DController::onPhysicsStep() {
  const float force = moveForce * (input().isButtonHeld("Boost") ? boostMultiplier : 1);
  object()->get<RigidBody>()->addForce(Vec2{input().axis("Horizontal"), input().axis("Vertical")} * force);
}

}  // namespace moxa
