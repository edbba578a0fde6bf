// A simulated body on a scene object: its first solid collider on the same object gives it its
// shape, and its transform follows the simulation after every fixed step. Dynamic bodies never
// sleep unless allowed to (debris), so that steering them always works. A kinematic body is moved
// only by code (its transform, or MovePosition / MoveRotation) and pushes dynamic bodies out of
// its way.
//
// Values may be set before the object has a world or while it is inactive; they are kept. A body
// that is deactivated and activated again starts at rest.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

class btEmptyShape;
class btRigidBody;

namespace whirl {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms, above 0 (default 1); smaller values are raised to a minimum.
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear drag, 0 or more (default 0): each fixed step the velocity is multiplied by
  /// max(0, 1 - drag · dt).
  float drag() const { return drag_; }
  void SetDrag(float drag);
  /// Angular drag, the same rule for the angular velocity (default 0.05).
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  /// Whether the world's gravity pulls this body (default true).
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  /// A kinematic body takes no forces and is not pushed; code moves it (default false).
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  /// Keeps the body from turning through contacts (angular factor 0): it slides, never rolls.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// Lets a dynamic body sleep once it has lain still for a moment (default false: steered bodies
  /// must never sleep). Asleep it costs the step nothing; a touch, a push or a set velocity wakes
  /// it. For debris that comes to rest and stays.
  bool sleepsAtRest() const { return sleepsAtRest_; }
  void SetSleepsAtRest(bool sleeps);

  /// Linear velocity in m/s (world). Setting it takes effect at once.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  /// The velocity this body went into the last fixed step with, before its contacts were solved
  /// (a kinematic body's: its motion of that step): what it struck a new contact with.
  glm::vec3 impactVelocity() const { return isKinematic_ ? velocity() : velocityBeforeStep_; }
  /// Angular velocity in rad/s (world). Ignored while rotation is frozen.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& angularVelocity);

  /// Adds a force through the centre of mass (see ForceMode). Force and Acceleration act over
  /// the next fixed step; Impulse and VelocityChange change the velocity at once. Kinematic
  /// bodies ignore it.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `centre`: the direction runs from the centre, lowered by
  /// `upwardsModifier` metres for the direction only, to the body's centre; the size falls
  /// linearly from `force` at the centre to 0 at `radius`, measured to the body's nearest
  /// point (a radius of 0 means no fall-off). Bodies at or beyond the radius get nothing.
  void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// For kinematic bodies: moves to this world pose during the next fixed step, with the motion
  /// handed to the simulation so that it pushes what is in the way. A dynamic body is placed.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  /// World pose of the object as the simulation has it.
  glm::vec3 position() const;
  glm::quat rotation() const;

  /// The Bullet body, for the world and for tests; owned by this component.
  btRigidBody& bulletBody() const { return *body_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;  // a collider resized by its scale gives its body a new mass
  friend class PhysicsWorld;

  void ApplyMass();
  void ApplyDamping();
  void ApplyFreeze();
  void ApplyGravity();
  /// Offset of the collider's centre from the object's origin, in world metres.
  glm::vec3 CenterOffset(const glm::quat& rotation) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  bool sleepsAtRest_ = false;
  bool mayBeAsleep_ = false;  // entered the broadphase able to sleep: counted by the world

  std::unique_ptr<btEmptyShape> emptyShape_;  // the shape while no collider is attached
  std::unique_ptr<btRigidBody> body_;
  PhysicsWorld* world_ = nullptr;             // set while registered
  Collider* collider_ = nullptr;              // the solid collider giving the shape, or nullptr
  unsigned long long syncedVersion_ = ~0ull;  // transform version the body's pose matches
  glm::vec3 velocityBeforeStep_{0.0f};        // for the relative velocity of new contacts
  bool movePositionPending_ = false;
  bool moveRotationPending_ = false;
  glm::vec3 movePosition_{0.0f};
  glm::quat moveRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace whirl
