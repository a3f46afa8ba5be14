#pragma once

#include "engine/engine.h"

namespace moxa {

/// On a camera: fills the screen with a background and never looks past its edges.
class Camera2D final : public Behaviour {
 public:
  Ref<Object> Area;  ///< Its rectangle bounds the view.

  /// Lasts for this frame only.
  void Zoom(float value);

  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;

 private:
  Rect area_;
  float MaxZoom = 1;
};

/// On a camera: follows a runner smoothly, looking ahead of it.
class cameraFollow final : public Behaviour {
 public:
  /// The camera stands still while the target's x is outside these.
  static constexpr float kLeftmost = -0.969f;
  static constexpr float kRightmost = 22.5f;

  Ref<Object> target;  ///< Without one, it looks for the object tagged "Player".
  float damping = 1;
  float lookAheadFactor = 3;
  float lookAheadReturnSpeed = 0.5f;
  float lookAheadMoveThreshold = 0.1f;
  float yPosRestriction = -1;

  void onStart() override;
  void onFrame() override;

 private:
  void findPlayer();

  Vec2 lastTargetPosition{};
  Vec2 currentVelocity{};
  float lookAheadPos = 0;
  double nextTimeToSearch = 0;
};

/// On a camera: follows a target while that is down in the deep.
class FollowCamera final : public Behaviour {
 public:
  static constexpr float kHighestFollowed = -1.333f;

  Ref<Object> target;
  Vec2 offset{};

  void onPhysicsStep() override;
};

struct Boundary {
  float xMin = 0;
  float xMax = 0;
};

/// Steers a body left and right with the arrow keys, banking as it goes.
class camera2 final : public Behaviour {
 public:
  float speed = 0;
  float tilt = 0;
  Ref<RigidBody> stiffBody;
  Boundary boundary;

  void onPhysicsStep() override;
};

}  // namespace moxa
