// A drag-controlled ball carrying a spinner model: the ball rolls the way the finger moves and
// shoves "Enemy" bodies it meets. The magnetic field sticks pieces to a "Player" body under it.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Rigidbody;
class SphereCollider;
class SpinnerRoot;
class TrailRenderer;

class BallMovement : public Component {
 public:
  /// The model on the ball (set with the scene); coloured with playerColor at the start.
  SpinnerRoot* spinnerRoot = nullptr;
  glm::vec4 playerColor{1.0f};
  /// Horizontal speed of a full drag, m/s.
  float speed = 10.0f;

  /// Taken from this object at the start.
  Rigidbody* rb = nullptr;
  SphereCollider* sphereCollider = nullptr;
  TrailRenderer* trail = nullptr;
  bool isBroken = false;

  /// World points of the touch: where it went down and where it is now.
  glm::vec3 beginVector{0.0f};
  glm::vec3 endVector{0.0f};
  /// The screen is touched this frame.
  bool touchBegan = false;
  /// The last drag on the arena's plane, (x, z), at most 1 long.
  glm::vec2 direction{0.0f};

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace whirl
