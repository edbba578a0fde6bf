// One object's view of a new contact with another collider, handed to OnCollisionEnter. It is
// filled in place (a fixed array of points, no heap) and valid only during the call.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace whirl {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  /// World position, midway between the two surfaces.
  glm::vec3 point{0.0f};
  /// Unit world normal pointing from the other collider toward this one.
  glm::vec3 normal{0.0f};
  /// Distance between the surfaces in metres; negative while they overlap.
  float separation = 0.0f;
};

struct Collision {
  /// Bullet keeps at most four points per touching pair.
  static constexpr int maxContacts = 4;

  /// The other collider, its object and its body (nullptr when it is static).
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  /// This object's collider in the pair.
  Collider* thisCollider = nullptr;
  /// This body's velocity minus the other's at the moment of impact (m/s; static sides count 0).
  glm::vec3 relativeVelocity{0.0f};
  /// Points in use: contacts[0, contactCount). contacts[0] is the first point of the pair.
  int contactCount = 0;
  std::array<ContactPoint, maxContacts> contacts{};
};

}  // namespace whirl
