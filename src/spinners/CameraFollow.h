// Smoothly follows a target at the offset it had when this became active (any scene object may
// carry it; the game's own camera rig is the FollowCamera).
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class CameraFollow : public Component {
 public:
  ObjectRef target;
  /// Target position minus own position, taken when this becomes active.
  glm::vec3 targetOffset{0.0f};

 protected:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace whirl
