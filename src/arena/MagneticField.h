// A loose piece's pull toward the rolling ball prop: once the ball's body touches the piece's
// zone, the piece hangs on to the ball and circles it about one world axis.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Transform;

class MagneticField : public Component {
 public:
  /// The piece: the field's own parent node, recorded when the field becomes active.
  Transform* parent = nullptr;
  /// The ball's body node the piece stuck to. The piece is its child, so it cannot outlive it.
  Ref<Transform> parentedObject;
  bool parented = false;
  /// Axis of the orbit: world up, right or forward, drawn when the field becomes active.
  glm::vec3 randomSpin{0.0f};
  /// Drawn from 1 to 10 when the field becomes active; the orbit does not use it.
  float randomSpeed = 0.0f;

 protected:
  /// Records the piece and draws the orbit axis; the piece is loose again.
  void OnEnable() override;
  /// While stuck: the piece turns 1 degree about `randomSpin` through the ball's position.
  void FixedUpdate() override;
  /// A "Player" body whose parent carries a BallMovement: the piece becomes a trigger, its
  /// child, and starts to orbit it.
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace whirl
