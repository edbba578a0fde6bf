// The sky that goes with a background decoration: while the decoration is shown, every camera
// clears to its colour.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Camera;

class EnvironmentLook : public Component {
 public:
  glm::vec4 backgroundColor{1.0f};
  /// The cameras to colour (set with the scene; they live as long as it).
  std::vector<Camera*> cameras;

 protected:
  void OnEnable() override;
};

}  // namespace whirl
