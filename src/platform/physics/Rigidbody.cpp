/*
 * Wraps one Bullet body as a scene component. Setters store the value in a field first, and the
 * Apply functions then derive Bullet's mass, damping, angular factor and gravity from those
 * fields, so settings made before the object has a world are not lost. Enabling registers the body
 * with the scene's PhysicsWorld, whose fixed step reads the pending moves and writes poses back.
 * Bullet's origin sits at the collider's centre rather than the object's origin, so every pose
 * conversion goes through CenterOffset.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace whirl {

namespace {
constexpr float minMass = 1e-3f;

// Infinity and NaN become 0, so a bad drag value means no drag rather than a frozen body.
float NonNegative(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

// Bullet damps by (1 - d)^dt per step; this picks d so that one fixed step multiplies the
// velocity by max(0, 1 - drag · dt), the rule game tuning is written against.
float BulletDamping(float drag) {
  // With a step of 0.02 s and a drag of 2, keep is 0.96 and d = 1 - 0.96^50, about 0.87; Bullet's
  // (1 - d)^0.02 then gives 0.96 back. Once drag · dt reaches 1, keep is 0 and d is 1, which stops
  // the body in one step.
  const double dt = Time::fixedDeltaTime();
  const double keep = std::max(0.0, 1.0 - static_cast<double>(drag) * dt);
  return static_cast<float>(1.0 - std::pow(keep, 1.0 / dt));
}
}  // namespace

// Bullet keeps only a raw pointer to the shape, so emptyShape_ is declared before body_ and
// outlives it. The flag stops Bullet from overwriting the gravity set per body when the body is
// added to its world.
Rigidbody::Rigidbody() : emptyShape_(std::make_unique<btEmptyShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, emptyShape_.get(), btVector3(0, 0, 0));
  body_ = std::make_unique<btRigidBody>(info);
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  ApplyMass();
  ApplyDamping();
}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this, false);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this, true);
}

void Rigidbody::SetMass(float mass) {
  // Never 0, because Bullet takes a massless body for a static one.
  mass_ = std::isfinite(mass) ? std::max(minMass, mass) : 1.0f;
  ApplyMass();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = NonNegative(drag);
  ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  angularDrag_ = NonNegative(angularDrag);
  ApplyDamping();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  ApplyGravity();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // The broadphase pairs a body keeps depend on whether it is kinematic: re-add it.
  if (world_) world_->RemoveFromBroadphase(*this);
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  // With both poses equal, the first kinematic step sees no motion; an older interpolation pose
  // would be read as a sudden velocity and shove its neighbours.
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  ApplyMass();
  if (world_) world_->AddToBroadphase(*this);
}

void Rigidbody::SetSleepsAtRest(bool sleeps) {
  if (sleepsAtRest_ == sleeps) return;
  if (world_) world_->RemoveFromBroadphase(*this);
  // Changed only while the body is out of the broadphase, since mayBeAsleep_ records the ability
  // to sleep on entry.
  sleepsAtRest_ = sleeps;
  if (world_) world_->AddToBroadphase(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  ApplyFreeze();
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  body_->setLinearVelocity(ToBt(velocity));
  body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (freezeRotation_) return;
  body_->setAngularVelocity(ToBt(angularVelocity));
  body_->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Multiplied by the mass that Bullet divides by later, so the mass cancels out.
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Skips the mass: a value of 3 adds 3 m/s to any body, where Impulse adds 1.5 m/s at a mass
      // of 2.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic_) return;
  const glm::vec3 bodyCentre = collider_ ? collider_->worldCenter() : transform().position();
  const glm::vec3 nearest = collider_ ? collider_->ClosestPoint(centre) : bodyCentre;
  const float distance = glm::length(nearest - centre);
  float size = force;
  if (radius > 0.0f) {
    // Beyond the radius the factor below would turn negative and pull the body in. Within it, a
    // force of 100 with radius 5 and distance 2 gives 60.
    if (distance >= radius) return;
    size = force * (1.0f - distance / radius);
  }
  const glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
  const glm::vec3 away = bodyCentre - from;
  const float length = glm::length(away);
  // A body centred on the lowered point has no direction away from it, so it goes straight up
  // instead of dividing by zero.
  const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * size, mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // Only stored here; the next fixed step applies it in place of the transform's position, and a
  // second call before then replaces the first.
  movePosition_ = position;
  movePositionPending_ = true;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  moveRotation_ = glm::normalize(rotation);
  moveRotationPending_ = true;
}

glm::vec3 Rigidbody::position() const {
  if (!world_) return transform().position();
  const btTransform& x = body_->getWorldTransform();
  return ToGlm(x.getOrigin()) - CenterOffset(ToGlm(x.getRotation()));
}

glm::quat Rigidbody::rotation() const {
  if (!world_) return transform().rotation();
  return ToGlm(body_->getWorldTransform().getRotation());
}

glm::vec3 Rigidbody::CenterOffset(const glm::quat& rotation) const {
  if (!collider_) return glm::vec3(0.0f);
  // Scaled before it is turned: a centre of (0, 1, 0) at scale 2, rotated 90° about z, gives (-2,
  // 0, 0).
  return rotation * (collider_->center() * collider_->appliedScale_);
}

void Rigidbody::ApplyMass() {
  if (isKinematic_) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    // Bullet marks a massless body static; a kinematic one must stay in the moving set so that
    // its motion is turned into a velocity every step.
    body_->setCollisionFlags((body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    if (collider_)
      body_->getCollisionShape()->calculateLocalInertia(mass_, inertia);
    else
      inertia.setValue(mass_ * 0.1f, mass_ * 0.1f, mass_ * 0.1f);  // a small ball, until a collider comes
    body_->setMassProps(mass_, inertia);
    body_->setCollisionFlags(body_->getCollisionFlags() &
                             ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
  }
  body_->updateInertiaTensor();
  ApplyFreeze();
  ApplyGravity();  // Bullet stores gravity as a force, so it follows the mass
}

void Rigidbody::ApplyDamping() { body_->setDamping(BulletDamping(drag_), BulletDamping(angularDrag_)); }

void Rigidbody::ApplyFreeze() {
  // The factor blocks only new angular impulses, so spin already present must be cleared
  // separately.
  body_->setAngularFactor(freezeRotation_ ? 0.0f : 1.0f);
  if (freezeRotation_ && !isKinematic_) body_->setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::ApplyGravity() {
  const bool pulled = useGravity_ && !isKinematic_ && world_;
  body_->setGravity(pulled ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
}

}  // namespace whirl
