#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace whirl {

namespace {
// Below these (m/s, rad/s) for Bullet's deactivation time (2 s), a body that may sleep does.
constexpr btScalar sleepSpeed = 0.3f;
constexpr btScalar sleepTurn = 0.5f;

// A pair's friction and bounciness are the average of its two sides, as game tuning expects;
// Bullet multiplies them unless told otherwise.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
  layerMasks_.fill(allLayers);
  // Room for a busy arena up front, so that a first crowded moment does not allocate mid-match.
  colliders_.reserve(256);
  bodies_.reserve(128);
  statics_.reserve(64);
  enteringStatics_.reserve(64);
  zones_.reserve(32);
  touching_.reserve(256);
  touchingNow_.reserve(256);
  contactEvents_.reserve(64);
  triggerEvents_.reserve(64);
  bullet_->inside.reserve(32);
  // Bullet keeps these as process-wide settings; every world sets the same ones.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  // A body that may sleep (debris) does so half a second after it comes to rest, not Bullet's
  // two: pieces lying still kept the solver busy long after their break.
  gDeactivationTime = 0.5f;
  bullet_->sphereCylinder.Register(bullet_->dispatcher);
  btDiscreteDynamicsWorld& world = bullet_->world;
  world.setGravity(ToBt(gravity_));
  // Only moving objects need their bounds refreshed each step; moved statics are refreshed
  // when they move.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave in their OnDisable; anything left is unhooked so that its own
  // destructor does not reach back into a world that is gone.
  while (!bodies_.empty()) RemoveBody(*bodies_.back(), false);
  while (!colliders_.empty()) RemoveCollider(*colliders_.back(), false);
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() const {
  EnterStatics();
  return bullet_->world;
}

int PhysicsWorld::collisionObjectCount() const {
  return bullet_->world.getNumCollisionObjects() + static_cast<int>(enteringStatics_.size());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(ToBt(gravity));
  for (Rigidbody* body : bodies_) body->ApplyGravity();
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= layerCount || layerB < 0 || layerB >= layerCount) {
    Log::Warn("Physics", "Layer pair {}, {} is out of range", layerA, layerB);
    return;
  }
  const auto bitA = 1u << layerA;
  const auto bitB = 1u << layerB;
  if (collide) {
    layerMasks_[layerA] |= bitB;
    layerMasks_[layerB] |= bitA;
  } else {
    layerMasks_[layerA] &= ~bitB;
    layerMasks_[layerB] &= ~bitA;
  }
  // Existing broadphase pairs keep the old masks: every solid object goes in again.
  for (Rigidbody* body : bodies_) {
    RemoveFromBroadphase(*body);
    AddToBroadphase(*body);
  }
  for (Collider* collider : statics_) ReaddCollider(*collider);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= layerCount || layerB < 0 || layerB >= layerCount) return false;
  return (layerMasks_[layerA] >> layerB) & 1u;
}

// --- registration -------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  collider.world_ = this;
  collider.id_ = nextId_++;
  colliders_.push_back(&collider);
  collider.role_ = Collider::Role::None;
  collider.FollowScale(true);
  Resolve(collider.gameObject());
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool resolve) {
  Leave(collider);
  std::erase(colliders_, &collider);
  collider.world_ = nullptr;
  collider.id_ = 0;
  GameObject& object = collider.gameObject();
  if (resolve && object.activeInHierarchy() && !object.destroyPending()) Resolve(object);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  body.world_ = this;
  bodies_.push_back(&body);
  // The colliders take their roles first, so that the body enters the broadphase once, with its
  // shape, rather than empty and then again (each removal walks every pair in the cache).
  Resolve(body.gameObject());
  body.ApplyMass();
  PlaceBody(body);
  body.bulletBody().setLinearVelocity(btVector3(0, 0, 0));
  body.bulletBody().setAngularVelocity(btVector3(0, 0, 0));
  AddToBroadphase(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body, bool resolve) {
  RemoveFromBroadphase(body);
  std::erase(bodies_, &body);
  if (Collider* collider = body.collider_) {
    LeaveZones(*collider);
    collider->role_ = Collider::Role::None;
    collider->body_ = nullptr;
    SetBodyShape(body, nullptr);
  }
  for (Collider* zone : zones_)
    if (zone->body_ == &body) zone->body_ = nullptr;
  body.world_ = nullptr;
  GameObject& object = body.gameObject();
  if (resolve && object.activeInHierarchy() && !object.destroyPending()) Resolve(object);
}

void PhysicsWorld::Resolve(GameObject& object) {
  Rigidbody* body = nullptr;
  for (const auto& component : object.components()) {
    auto* found = GameObject::As<Rigidbody>(component.get());
    if (found && found->world_ == this) {
      body = found;
      break;
    }
  }
  bool bodyTaken = false;
  for (const auto& component : object.components()) {
    auto* collider = GameObject::As<Collider>(component.get());
    if (!collider || collider->world_ != this) continue;
    using Role = Collider::Role;
    Role want = Role::Static;
    if (collider->isTrigger_)
      want = Role::Zone;
    else if (body)
      want = bodyTaken ? Role::Ignored : Role::Body;
    if (want == Role::Body) bodyTaken = true;
    if (want == Role::Zone && collider->role_ == Role::Zone) {
      // The zone stays where it is: only whose body it ignores changes, and what is inside stays
      // inside (leaving would clear it and send every body a second enter).
      collider->body_ = body;
      continue;
    }
    if (want == collider->role_ && (want == Role::Static || collider->body_ == body)) continue;

    Leave(*collider);
    collider->role_ = want;
    switch (want) {
      case Role::Static:
        MakeStatic(*collider);
        break;
      case Role::Body:
        collider->body_ = body;
        SetBodyShape(*body, collider);
        break;
      case Role::Zone:
        collider->body_ = body;
        zones_.push_back(collider);
        break;
      case Role::Ignored:
        collider->body_ = body;
        Log::Warn("Physics", "{}: a body takes one solid collider; the others are ignored", object.name);
        break;
      case Role::None:
        break;
    }
  }
}

void PhysicsWorld::Leave(Collider& collider) {
  using Role = Collider::Role;
  switch (collider.role_) {
    case Role::Static:
      if (collider.static_->getBroadphaseHandle())
        bullet_->world.removeCollisionObject(collider.static_.get());
      else
        std::erase(enteringStatics_, &collider);
      std::erase(statics_, &collider);
      break;
    case Role::Body:
      LeaveZones(collider);
      if (collider.body_->collider_ == &collider) SetBodyShape(*collider.body_, nullptr);
      break;
    case Role::Zone:
      std::erase(zones_, &collider);
      collider.overlaps_.clear();
      collider.walkedVersion_ = ~0ull;  // back as a zone, it looks through everything again
      break;
    case Role::Ignored:
    case Role::None:
      break;
  }
  collider.role_ = Role::None;
  collider.body_ = nullptr;
}

void PhysicsWorld::MakeStatic(Collider& collider) {
  if (!collider.static_->getCollisionShape()) {
    collider.static_->setCollisionShape(&collider.shape());
    collider.static_->setUserPointer(&collider);
    collider.static_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  btCollisionObject& object = *collider.static_;
  object.setFriction(collider.friction_);
  object.setRestitution(collider.bounciness_);
  PlaceStatic(collider);
  statics_.push_back(&collider);
  // It enters Bullet at the next step or query: a break makes each piece's collider static for a
  // moment before its body takes it, and that should cost no trip through the broadphase.
  enteringStatics_.push_back(&collider);
}

void PhysicsWorld::EnterStatics() const {
  for (Collider* collider : enteringStatics_) {
    btCollisionObject& object = *collider->static_;
    const int layer = collider->layer_;
    bullet_->world.addCollisionObject(&object, static_cast<int>(1u << layer),
                                      static_cast<int>(layerMasks_[layer]));
    // A sleeping static is skipped when Bullet refreshes bounds; PlaceStatic refreshes a moved one.
    object.forceActivationState(ISLAND_SLEEPING);
  }
  enteringStatics_.clear();
}

void PhysicsWorld::SetBodyShape(Rigidbody& body, Collider* collider) {
  btRigidBody& b = body.bulletBody();
  const bool inWorld = b.getBroadphaseHandle() != nullptr;
  if (inWorld) RemoveFromBroadphase(body);
  body.collider_ = collider;
  b.setCollisionShape(collider ? &collider->shape() : body.emptyShape_.get());
  b.setUserPointer(collider);
  if (collider) {
    b.setFriction(collider->friction_);
    b.setRestitution(collider->bounciness_);
  }
  body.ApplyMass();
  if (body.world_ == this) PlaceBody(body);
  // A body on its way out stays out: re-entering the broadphase costs its proxy and pairs.
  if (inWorld && !body.gameObject().destroyPending()) AddToBroadphase(body);
}

void PhysicsWorld::PlaceBody(Rigidbody& body) {
  const Transform& t = body.transform();
  if (body.collider_) body.collider_->FollowScale();
  const glm::quat rotation = t.rotation();
  const btTransform pose = ToBt(rotation, t.position() + body.CenterOffset(rotation));
  btRigidBody& b = body.bulletBody();
  b.setCenterOfMassTransform(pose);
  b.setInterpolationWorldTransform(pose);  // a placed body has not moved: no kinematic velocity
  if (b.getBroadphaseHandle()) bullet_->world.updateSingleAabb(&b);
  body.syncedVersion_ = t.version();
}

void PhysicsWorld::PlaceStatic(Collider& collider) {
  collider.FollowScale();
  const Collider::Frame& frame = collider.frame();
  btCollisionObject& object = *collider.static_;
  object.setWorldTransform(ToBt(frame.rotation, frame.centre));
  if (object.getBroadphaseHandle()) bullet_->world.updateSingleAabb(&object);
  collider.syncedVersion_ = collider.transform().version();
}

void PhysicsWorld::AddToBroadphase(Rigidbody& body) {
  const Collider* collider = body.collider_;
  const int layer = collider ? collider->layer_ : 0;
  // A body without a collider is simulated but meets nothing.
  const int group = collider ? static_cast<int>(1u << layer) : 0;
  const int mask = collider ? static_cast<int>(layerMasks_[layer]) : 0;
  btRigidBody& b = body.bulletBody();
  bullet_->world.addRigidBody(&b, group, mask);
  // Steering must never meet a sleeping body, and a kinematic one must keep reporting its motion.
  body.mayBeAsleep_ = body.sleepsAtRest_ && !body.isKinematic_;
  if (body.mayBeAsleep_) {
    ++sleepers_;
    b.setSleepingThresholds(sleepSpeed, sleepTurn);
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0);
  } else if (!collider && body.isKinematic_) {
    // Moved by code and meeting nothing (a broken spinner's frozen body): Bullet need not refresh
    // its bounds or walk it each step; it still keeps its kinematic velocity.
    b.forceActivationState(DISABLE_SIMULATION);
  } else {
    b.forceActivationState(DISABLE_DEACTIVATION);
  }
}

void PhysicsWorld::RemoveFromBroadphase(Rigidbody& body) {
  btRigidBody& b = body.bulletBody();
  if (!b.getBroadphaseHandle()) return;
  bullet_->world.removeRigidBody(&b);
  if (body.mayBeAsleep_) --sleepers_;
  body.mayBeAsleep_ = false;
}

void PhysicsWorld::ReaddCollider(Collider& collider) {
  using Role = Collider::Role;
  if (collider.role_ == Role::Static) {
    btCollisionObject* object = collider.static_.get();
    if (!object->getBroadphaseHandle()) return;  // it enters with its new layer
    bullet_->world.removeCollisionObject(object);
    const int layer = collider.layer_;
    bullet_->world.addCollisionObject(object, static_cast<int>(1u << layer),
                                      static_cast<int>(layerMasks_[layer]));
    object->forceActivationState(ISLAND_SLEEPING);
  } else if (collider.role_ == Role::Body && collider.body_->world_ == this) {
    RemoveFromBroadphase(*collider.body_);
    AddToBroadphase(*collider.body_);
  } else if (collider.role_ == Role::Zone) {
    collider.walkedVersion_ = ~0ull;  // other layers: it looks through everything again
  }
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
  collider.FollowScale(true);
  using Role = Collider::Role;
  if (collider.role_ == Role::Static)
    PlaceStatic(collider);
  else if (collider.role_ == Role::Body)
    PlaceBody(*collider.body_);
  else if (collider.role_ == Role::Zone)
    collider.walkedVersion_ = ~0ull;  // another size: it looks through everything again
}

void PhysicsWorld::LeaveZones(const Collider& collider) {
  for (Collider* zone : zones_)
    std::erase_if(zone->overlaps_, [&](const Collider::Overlap& o) { return o.other == &collider; });
}

// --- queries ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  // Bullet casts segments; "no limit" becomes a distance far beyond any arena.
  const float reach = std::min(maxDistance, 1.0e5f);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction / length * reach);
  EnterStatics();
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  result.m_collisionFilterGroup = -1;
  result.m_collisionFilterMask = static_cast<int>(layerMask);
  bullet_->world.rayTest(from, to, result);
  if (!result.hasHit() || !result.m_collisionObject) return std::nullopt;
  auto* collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
  if (!collider) return std::nullopt;
  RaycastHit hit;
  hit.point = ToGlm(result.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
  hit.distance = result.m_closestHitFraction * reach;
  hit.collider = collider;
  return hit;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, const float radius, std::vector<Collider*>& out,
                                 std::uint32_t layerMask) const {
  out.clear();
  if (!(radius >= 0.0f)) return;
  EnterStatics();
  const btVector3 min = ToBt(centre - glm::vec3(radius));
  const btVector3 max = ToBt(centre + glm::vec3(radius));
  ForEachProxyIn(bullet_->broadphase, bullet_->stack, ProxyTrees::All, min, max,
                 [&](const btCollisionObject& object) {
                   auto* collider = static_cast<Collider*>(object.getUserPointer());
                   if (!collider || !((layerMask >> collider->layer_) & 1u)) return;
                   const glm::vec3 nearest = collider->ClosestPoint(centre);
                   const glm::vec3 gap = nearest - centre;
                   if (glm::dot(gap, gap) <= radius * radius) out.push_back(collider);
                 });
}

}  // namespace whirl
