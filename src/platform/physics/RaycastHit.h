// What PhysicsWorld::Raycast found: the nearest solid collider along the ray.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class Collider;

struct RaycastHit {
  /// World position of the hit.
  glm::vec3 point{0.0f};
  /// Unit surface normal at the hit, facing the ray's origin.
  glm::vec3 normal{0.0f};
  /// Metres from the ray's origin.
  float distance = 0.0f;
  /// The collider hit; its object and body are reached through it.
  Collider* collider = nullptr;
};

}  // namespace whirl
