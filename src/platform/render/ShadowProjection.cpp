#include "platform/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace whirl {

ShadowProjection ShadowProjection::Fit(const Camera& camera, const glm::vec3& lightDirection,
                                       float shadowDistance, int mapSize, float casterReach) {
  const float nearZ = camera.nearClipPlane;
  const float farZ = std::max(std::min(camera.farClipPlane, shadowDistance), nearZ + 1e-3f);
  // Half diagonals of the slice's near and far faces.
  const float spread =
      std::tan(glm::radians(camera.fieldOfView) * 0.5f) * std::sqrt(1.0f + camera.aspect() * camera.aspect());
  const float nearHalf = nearZ * spread, farHalf = farZ * spread;
  // The smallest sphere centred on the view axis through both faces' corners; it depends on the
  // lens only, never on where the camera points.
  float along =
      (farZ * farZ + farHalf * farHalf - nearZ * nearZ - nearHalf * nearHalf) / (2.0f * (farZ - nearZ));
  along = std::clamp(along, nearZ, farZ);
  float radius = std::sqrt((farZ - along) * (farZ - along) + farHalf * farHalf);
  radius = std::ceil(radius * 16.0f) / 16.0f;

  const Transform& eye = camera.transform();
  ShadowProjection result;
  result.centre = eye.position() + glm::normalize(eye.forward()) * along;
  result.radius = radius;
  const int texels = std::max(mapSize, 1);
  result.texelSize = 2.0f * radius / static_cast<float>(texels);

  glm::vec3 dir = glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : glm::vec3(0, -1, 0);
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), dir, up);
  glm::vec3 c = glm::vec3(turn * glm::vec4(result.centre, 1.0f));
  c.x = std::floor(c.x / result.texelSize) * result.texelSize;
  c.y = std::floor(c.y / result.texelSize) * result.texelSize;
  // View space looks down -Z: the box runs from c.z + radius (+ reach, toward the light) to c.z - radius.
  const glm::mat4 box = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                   -c.z - radius - casterReach, -c.z + radius);
  result.viewProjection = box * turn;
  return result;
}

}  // namespace whirl
