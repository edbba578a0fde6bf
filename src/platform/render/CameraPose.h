// Where a camera stands, where it looks and how wide, as one value: camera moves blend one view
// into another with it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace whirl {

class Camera;

struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  /// Vertical, in degrees.
  float fieldOfView = 60.0f;

  /// The pose `camera` has now (its object's world position and rotation).
  static CameraPose Of(const Camera& camera);
  /// Puts `camera`, its object and its lens, in this pose.
  void ApplyTo(Camera& camera) const;
};

/// `from` at 0 and below, `to` at 1 and above, each exactly; between them the position and the
/// lens in a straight line and the rotation along the shortest arc.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float t);

}  // namespace whirl
