/*
 * Behaviours that place a camera, or steer a body, a little further at each update. Camera2D sets
 * the view size early in the frame and limits the position late, after other movement.
 * cameraFollow keeps its spring velocity and look-ahead between frames, while the remaining two
 * work in physics steps.
 */
#include "maps/scenery/cameras.h"

namespace moxa {
namespace {

/// One step of a critically damped spring that takes about `smoothTime` to arrive.
Vec2 smoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime) {
  const float delta = gameClock().delta;
  // The lower limit keeps a smoothTime of zero from dividing by zero.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * delta);
  // This is the exact solution for the step and not an approximation, so long frames do not make
  // it overshoot wildly. The caller must keep `velocity` from one call to the next.
  const Vec2 push = (velocity + stiffness * (from - to)) * delta;
  velocity = (velocity - stiffness * push) * decay;
  return to + (from - to + push) * decay;
}

}  // namespace

void Camera2D::onStart() {
  area_ = Area->worldRect();
  onFrame();
  object()->setWorldPosition(area_.center());
}

void Camera2D::onFrame() {
  // The orthographic size is half the height of the view. On a screen twice as wide as it is tall,
  // an area of 30 by 10 gives min(10, 15) / 2 = 5.
  MaxZoom = std::min(area_.size().y, area_.size().x * kScreen.y / kScreen.x) / 2;
  // Setting the size again each frame is what ends a Zoom.
  Camera::main()->orthographicSize = MaxZoom;
}

void Camera2D::onLateFrame() {
  // How far the centre may stray: in the same example (15, 5) - (10, 5) = (5, 0). The maximum with
  // zero keeps rounding from turning the limits of the clamp round.
  const Vec2 slack = glm::max(area_.size() / 2.f - kScreen / kScreen.y * MaxZoom, Vec2{});
  object()->setWorldPosition(glm::clamp(object()->worldPosition(), area_.center() - slack, area_.center() + slack));
}

void Camera2D::Zoom(float value) {
  constexpr float MinZoom = 1;
  float& size = Camera::main()->orthographicSize;
  // MaxZoom is applied last, so it wins when the area is so small that MaxZoom is below MinZoom.
  size = std::min(std::max(size + value, MinZoom), MaxZoom);
}

void cameraFollow::onStart() {
  if (target) lastTargetPosition = target->worldPosition();
  // Leaves its parent, so that a moving parent does not carry the camera along.
  object()->setParent(scene().root());
}

void cameraFollow::findPlayer() {
  constexpr double kSearchEvery = 0.5;
  if (gameClock().now < nextTimeToSearch) return;
  nextTimeToSearch = gameClock().now + kSearchEvery;
  if (const auto players = findTagged("Player"); !players.empty()) target = players[0];
}

void cameraFollow::onFrame() {
  if (!target) return findPlayer();
  const Vec2 at = target->worldPosition();
  // Returns before lastTargetPosition is updated, so the first move after coming back into range
  // counts the whole distance since.
  if (at.x < kLeftmost || at.x > kRightmost) return;

  const float moved = at.x - std::exchange(lastTargetPosition, at).x;
  const float back = gameClock().delta * lookAheadReturnSpeed;
  // The clamp takes the look-ahead towards zero by at most `back` and stops there: 3 becomes 2.99
  // with a step of 0.01.
  lookAheadPos = std::abs(moved) > lookAheadMoveThreshold ? lookAheadFactor * glm::sign(moved)
                                                          : std::clamp(0.f, lookAheadPos - back, lookAheadPos + back);
  const Vec2 next = smoothDamp(object()->worldPosition(), at + Vec2{lookAheadPos, 0}, currentVelocity, damping);
  object()->setWorldPosition({next.x, std::max(next.y, yPosRestriction)});
}

void FollowCamera::onPhysicsStep() {
  constexpr float kPull = 5;
  constexpr float kBlend = 0.25f;
  if (!target || target->worldPosition().y > kHighestFollowed) return;
  const Vec2 at = object()->worldPosition();
  // At a step of 0.02 s the pull is a tenth of the gap, of which the blend below takes a quarter.
  const Vec2 targetPos = at + (target->worldPosition() - at) * kPull * gameClock().delta;
  object()->setWorldPosition(glm::mix(at, targetPos + offset, kBlend));
}

void camera2::onPhysicsStep() {
  stiffBody->velocity = Vec2{input().axis("Horizontal"), 5} * speed;
  const Ref<Object> body = stiffBody->object();
  // Overrides the physics position: x stays within the boundary, whose xMin must not exceed xMax,
  // and y is held at 0.
  body->setWorldPosition({std::clamp(body->worldPosition().x, boundary.xMin, boundary.xMax), 0});
  body->yaw = 90;
  body->rotation = -tilt * stiffBody->velocity.x;
}

}  // namespace moxa
