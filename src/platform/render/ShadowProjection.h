// Where a directional light's shadow map looks: an orthographic box along the light that holds
// the part of the camera's view within the shadow distance. The box has the same size whatever
// way the camera turns and moves in whole shadow-map texels, so shadow edges do not crawl.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class Camera;

struct ShadowProjection {
  /// World to the shadow map's clip space ([-1, 1] on every axis inside the box).
  glm::mat4 viewProjection{1.0f};
  /// Width of one shadow-map texel in metres.
  float texelSize = 0.0f;
  /// The sphere around the camera's view slice that the box holds.
  glm::vec3 centre{0.0f};
  float radius = 0.0f;

  /// Fits the box for `camera` and a light travelling along `lightDirection` (need not be unit),
  /// drawing shadows up to `shadowDistance` metres from the camera into a `mapSize` texel map.
  /// Casters up to `casterReach` metres beyond the box toward the light still cast.
  static ShadowProjection Fit(const Camera& camera, const glm::vec3& lightDirection, float shadowDistance,
                              int mapSize, float casterReach = 50.0f);
};

}  // namespace whirl
