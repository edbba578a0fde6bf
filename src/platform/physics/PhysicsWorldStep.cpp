// PhysicsWorld's fixed step: follow the transforms, one Bullet step, write the poses back, then
// gather the new contacts and trigger overlaps and hand them out.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/log/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace whirl {

namespace {
// Surfaces closer than this count as touching. Bullet keeps manifold points a little apart
// from the surfaces too (up to its breaking threshold), which are not contacts yet.
constexpr float contactOffset = 0.01f;

// A point touches when it is that close, or when the solver pushed through it: a fast body is
// stopped by a point still a few millimetres away, and that step is the moment of impact.
bool Touches(const btManifoldPoint& point) {
  return point.getDistance() <= contactOffset || point.getAppliedImpulse() > 0.0f;
}

// Surfaces this close count as meeting in zone tests: float noise on arena-sized coordinates.
constexpr float zoneTolerance = 1e-4f;

// Whether two convex shapes overlap or touch, by Bullet's GJK on their cores: it measures the
// shapes without their margins, so the margins (a sphere's radius; none on the exact shapes of
// boxes and cylinders) are taken off its distance.
bool ShapesMeet(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = poseB.getOrigin() - poseA.getOrigin();
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) return true;  // the cores meet
  return result.distance <= a.getMargin() + b.getMargin() + zoneTolerance;
}

// A sphere zone meets a convex solid that comes within its radius of the zone's centre, measured
// exactly by the solid's nearest point; GJK above converges on the same answer at many times the
// cost. Within `edgeBand` of the radius it is left to GJK, so that a pair on the edge is judged as
// it always was.
constexpr float edgeBand = 2e-3f;
std::optional<bool> SphereZoneMeets(const btConvexShape& zoneShape, const glm::vec3& zoneCentre,
                                    const Collider& other) {
  if (zoneShape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) return std::nullopt;
  const float reach = static_cast<const btSphereShape&>(zoneShape).getRadius() + zoneTolerance;
  const float distance = glm::length(other.ClosestPoint(zoneCentre) - zoneCentre);
  if (distance <= reach - edgeBand) return true;
  if (distance >= reach + edgeBand) return false;
  return std::nullopt;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}
}  // namespace

void PhysicsWorld::FixedStep() {
  assert(!dispatching_ && "the physics step must not run from inside its own callbacks");
  // Without the assert (a release build) such a step is refused: Bullet's world is still handing
  // out this step's contacts, and stepping it now would pull them from under the dispatch.
  if (dispatching_) {
    Log::Error("Physics", "A physics step was asked for from inside a contact or trigger callback; refused");
    return;
  }
  if (afresh_) Afresh();
  EnterStatics();
  FollowTransforms();
  bullet_->world.stepSimulation(static_cast<btScalar>(Time::fixedDeltaTime()), 0);
  WriteBack();
  GatherContacts();
  GatherTriggers();
  Dispatch();
}

void PhysicsWorld::FollowTransforms() {
  for (Rigidbody* body : bodies_) {
    const Transform& t = body->transform();
    btRigidBody& b = body->bulletBody();
    const bool moved = t.version() != body->syncedVersion_;
    if (moved && body->collider_) body->collider_->FollowScale();
    if (moved || body->movePositionPending_ || body->moveRotationPending_) {
      const glm::quat rotation = body->moveRotationPending_ ? body->moveRotation_ : t.rotation();
      const glm::vec3 position = body->movePositionPending_ ? body->movePosition_ : t.position();
      const btTransform pose = ToBt(rotation, position + body->CenterOffset(rotation));
      if (body->isKinematic_) {
        // The previous pose stays Bullet's interpolation pose: the step turns the difference into
        // the velocity with which this body pushes others.
        b.setWorldTransform(pose);
      } else {
        b.setCenterOfMassTransform(pose);
        b.setInterpolationWorldTransform(pose);
        b.activate();  // a body placed by code is no longer at rest
        body->movePositionPending_ = body->moveRotationPending_ = false;  // placed; it moves freely from here
      }
    }
    body->syncedVersion_ = t.version();
    body->velocityBeforeStep_ = ToGlm(b.getLinearVelocity());
  }
  for (Collider* collider : statics_) {
    const Transform& t = collider->transform();
    if (t.version() == collider->syncedVersion_) continue;
    if (sleepers_ == 0) {
      PlaceStatic(*collider);
      continue;
    }
    // Bullet wakes a body that something moving touches, but not one whose support moves away:
    // a piece asleep on a shrinking floor must fall off its edge. So whatever lay within the
    // static's old bounds or lies within its new ones wakes.
    const btBroadphaseProxy& before = *collider->static_->getBroadphaseHandle();
    btVector3 min = before.m_aabbMin, max = before.m_aabbMax;
    PlaceStatic(*collider);
    const btBroadphaseProxy& after = *collider->static_->getBroadphaseHandle();
    min.setMin(after.m_aabbMin);
    max.setMax(after.m_aabbMax);
    WakeWithin(min, max);
  }
}

void PhysicsWorld::WakeWithin(const btVector3& min, const btVector3& max) {
  for (Rigidbody* body : bodies_) {
    btRigidBody& b = body->bulletBody();
    if (!body->mayBeAsleep_ || b.isActive()) continue;
    btVector3 bodyMin, bodyMax;
    b.getAabb(bodyMin, bodyMax);
    if (TestAabbAgainstAabb2(min, max, bodyMin, bodyMax)) b.activate(true);
  }
}

void PhysicsWorld::WriteBack() {
  const float dt = static_cast<float>(Time::fixedDeltaTime());
  float sweep = 0.0f;
  for (Rigidbody* body : bodies_) {
    btRigidBody& b = body->bulletBody();
    if (!b.isActive()) continue;  // asleep where it was written last
    sweep = std::max(sweep, b.getLinearVelocity().length() * dt);
    if (body->isKinematic_) {
      if (!body->movePositionPending_ && !body->moveRotationPending_) continue;
      body->movePositionPending_ = body->moveRotationPending_ = false;
    }
    Transform& t = body->transform();
    const btTransform& pose = b.getWorldTransform();
    // A body that cannot turn, centred on its collider (a spinner), needs no rotation read back.
    const bool turns = !body->freezeRotation_ || body->isKinematic_;
    const bool offset = body->collider_ && body->collider_->center() != glm::vec3(0.0f);
    if (turns || offset) {
      const glm::quat rotation = ToGlm(pose.getRotation());
      t.SetPosition(ToGlm(pose.getOrigin()) - body->CenterOffset(rotation));
      if (turns) t.SetRotation(rotation);
    } else {
      t.SetPosition(ToGlm(pose.getOrigin()));
    }
    body->syncedVersion_ = t.version();
  }
  sweep_ = sweep;
}

glm::vec3 PhysicsWorld::VelocityAtImpact(const Collider& collider) const {
  return collider.role_ == Collider::Role::Body ? collider.body_->impactVelocity() : glm::vec3(0.0f);
}

void PhysicsWorld::GatherContacts() {
  contactEvents_.clear();
  touchingNow_.clear();
  btCollisionDispatcher& dispatcher = bullet_->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold.getNumContacts();
    int touching = 0;
    for (int p = 0; p < points; ++p)
      if (Touches(manifold.getContactPoint(p))) ++touching;
    if (touching == 0) continue;
    auto* a = static_cast<Collider*>(manifold.getBody0()->getUserPointer());
    auto* b = static_cast<Collider*>(manifold.getBody1()->getUserPointer());
    if (!a || !b) continue;
    const std::uint64_t key = PairKey(a->id_, b->id_);
    touchingNow_.push_back(key);
    if (std::binary_search(touching_.begin(), touching_.end(), key)) continue;

    ContactEvent& event = contactEvents_.emplace_back();
    event.a = a;
    event.idA = a->id_;
    event.b = b;
    event.idB = b->id_;
    event.relativeVelocity = VelocityAtImpact(*a) - VelocityAtImpact(*b);
    event.count = 0;
    for (int p = 0; p < points && event.count < Collision::maxContacts; ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (!Touches(point)) continue;
      ContactPoint& out = event.points[event.count++];
      out.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
      out.normal = ToGlm(point.m_normalWorldOnB);  // Bullet's normal points from b toward a
      out.separation = point.getDistance();
    }
  }
  std::sort(touchingNow_.begin(), touchingNow_.end());
  touching_.swap(touchingNow_);
}

void PhysicsWorld::GatherTriggers() {
  triggerEvents_.clear();
  std::vector<Collider::Overlap>& inside = bullet_->inside;
  for (Collider* zone : zones_) {
    inside.clear();
    // Zones are not in the Bullet world: their exact shape follows their scale only here.
    if (zone->transform().version() != zone->syncedVersion_) {
      zone->FollowScale();
      zone->syncedVersion_ = zone->transform().version();
    }
    const Collider::Frame& frame = zone->frame();
    const btTransform zonePose = ToBt(frame.rotation, frame.centre);
    const glm::vec3 scale = glm::abs(frame.scale);
    // The zone's world box, widened by how far a body moved: Bullet's bounds lag one step.
    const glm::vec3 half = zone->LocalHalfExtents(scale);
    const glm::mat3 turn = glm::mat3_cast(frame.rotation);
    const glm::vec3 reach = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y +
                            glm::abs(turn[2]) * half.z + glm::vec3(sweep_);
    const std::uint32_t zoneMask = layerMasks_[zone->layer_];
    // Bodies asleep drift into the resting tree, where they must still be found inside. Nothing
    // in that tree has moved for steps, so a zone that has not moved either keeps what it held
    // there, and looks only through the moving tree.
    const bool zoneStill = zone->walkedVersion_ == zone->transform().version();
    zone->walkedVersion_ = zone->transform().version();
    const ProxyTrees trees = sleepers_ > 0 && !zoneStill ? ProxyTrees::All : ProxyTrees::Moving;
    if (sleepers_ > 0 && zoneStill)
      for (const Collider::Overlap& was : zone->overlaps_)
        if (Resting(*was.other, was.otherId)) inside.push_back(was);
    ForEachProxyIn(bullet_->broadphase, bullet_->stack, trees, ToBt(frame.centre - reach),
                   ToBt(frame.centre + reach), [&](const btCollisionObject& object) {
                     if (object.isStaticObject()) return;
                     auto* other = static_cast<Collider*>(object.getUserPointer());
                     if (!other || other->role_ != Collider::Role::Body) return;
                     if (other->body_ == zone->body_ || !((zoneMask >> other->layer_) & 1u)) return;
                     // A body's Bullet origin is its collider's centre, just written back.
                     const glm::vec3 centre = ToGlm(object.getWorldTransform().getOrigin());
                     const glm::vec3 onZone = zone->ClosestPoint(centre);
                     const glm::vec3 gap = onZone - centre;
                     const float radius = other->BoundingRadius(other->appliedScale_);
                     if (glm::dot(gap, gap) >= radius * radius) return;  // not even its sphere reaches
                     if (glm::dot(gap, gap) <= zoneTolerance * zoneTolerance) {
                       inside.push_back({other, other->id_});  // its centre is in the zone
                       return;
                     }
                     // A body that holds the zone's point nearest its centre is in (always so for
                     // spheres); else its exact shape decides: a flat disc's sphere reaches far past
                     // its faces.
                     const glm::vec3 miss = other->ClosestPoint(onZone) - onZone;
                     if (glm::dot(miss, miss) > zoneTolerance * zoneTolerance) {
                       const std::optional<bool> meets =
                           SphereZoneMeets(zone->exactShape(), frame.centre, *other);
                       if (meets ? !*meets
                                 : !ShapesMeet(zone->exactShape(), zonePose, other->exactShape(),
                                               ToBt(other->frame().rotation, other->frame().centre)))
                         return;
                     }
                     inside.push_back({other, other->id_});
                   });
    std::sort(inside.begin(), inside.end(),
              [](const Collider::Overlap& x, const Collider::Overlap& y) { return x.otherId < y.otherId; });

    // Both lists are sorted by id: one merge finds who came in and who left.
    const std::vector<Collider::Overlap>& before = zone->overlaps_;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < inside.size()) {
      if (j == inside.size() || (i < before.size() && before[i].otherId < inside[j].otherId)) {
        triggerEvents_.push_back({zone, zone->id_, before[i].other, before[i].otherId, false});
        ++i;
      } else if (i == before.size() || inside[j].otherId < before[i].otherId) {
        triggerEvents_.push_back({zone, zone->id_, inside[j].other, inside[j].otherId, true});
        ++j;
      } else {
        ++i;
        ++j;
      }
    }
    zone->overlaps_.assign(inside.begin(), inside.end());
  }
}

bool PhysicsWorld::Resting(const Collider& collider, std::uint32_t id) const {
  if (collider.id_ != id || collider.world_ != this || collider.role_ != Collider::Role::Body ||
      !collider.body_)
    return false;
  const auto* proxy = static_cast<const btDbvtProxy*>(collider.body_->bulletBody().getBroadphaseHandle());
  return proxy && proxy->stage == btDbvtBroadphase::STAGECOUNT;
}

bool PhysicsWorld::Live(const Collider* collider, std::uint32_t id) const {
  // The id changes when a collider leaves the world (disabled, deactivated, turned into a
  // trigger); a destroyed object is pending until the frame ends and gets nothing more.
  return collider->id_ == id && collider->world_ == this && !collider->gameObject().destroyPending();
}

void PhysicsWorld::Dispatch() {
  if (contactEvents_.empty() && triggerEvents_.empty()) return;
  dispatching_ = true;
  for (const ContactEvent& event : contactEvents_) {
    if (!Live(event.a, event.idA) || !Live(event.b, event.idB)) continue;
    Collision view;
    view.collider = event.b;
    view.gameObject = &event.b->gameObject();
    view.rigidbody = event.b->attachedRigidbody();
    view.thisCollider = event.a;
    view.relativeVelocity = event.relativeVelocity;
    view.contactCount = event.count;
    for (int p = 0; p < event.count; ++p) view.contacts[p] = event.points[p];
    event.a->gameObject().SendCollisionEnter(view);

    if (!Live(event.a, event.idA) || !Live(event.b, event.idB)) continue;
    view.collider = event.a;
    view.gameObject = &event.a->gameObject();
    view.rigidbody = event.a->attachedRigidbody();
    view.thisCollider = event.b;
    view.relativeVelocity = -event.relativeVelocity;
    for (int p = 0; p < event.count; ++p) view.contacts[p].normal = -event.points[p].normal;
    event.b->gameObject().SendCollisionEnter(view);
  }
  // Exits first: a body that left one zone and entered another in this step hears it in that
  // order, so a handler counting the zones it is in never sees two at once.
  for (const bool enter : {false, true}) {
    for (const TriggerEvent& event : triggerEvents_) {
      if (event.enter != enter) continue;
      if (!Live(event.zone, event.zoneId) || !Live(event.other, event.otherId)) continue;
      if (enter)
        event.zone->gameObject().SendTriggerEnter(*event.other);
      else
        event.zone->gameObject().SendTriggerExit(*event.other);
      if (!Live(event.zone, event.zoneId) || !Live(event.other, event.otherId)) continue;
      if (enter)
        event.other->gameObject().SendTriggerEnter(*event.zone);
      else
        event.other->gameObject().SendTriggerExit(*event.zone);
    }
  }
  dispatching_ = false;
}

}  // namespace whirl
