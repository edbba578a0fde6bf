#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

// Whatever role the collider takes later, taking it allocates nothing: a break turns a model's
// pieces from nothing into static colliders and then into bodies in the middle of play.
Collider::Collider() : static_(std::make_unique<btCollisionObject>()) { overlaps_.reserve(16); }

// BoxCollider's destructor already calls LeaveWorld, while its shapes and overrides still exist;
// when this one runs, the derived part is gone.
Collider::~Collider() { LeaveWorld(); }

void Collider::LeaveWorld() {
  if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider::Reregister() {
  if (!world_) return;
  // Kept in a local so that adding back does not depend on world_ surviving the removal.
  PhysicsWorld* world = world_;
  world->RemoveCollider(*this, false);
  world->AddCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Reregister();
}

void Collider::SetFriction(float friction) {
  // NaN and infinity become 0; std::max alone would let infinity through.
  friction_ = std::isfinite(friction) ? std::max(0.0f, friction) : 0.0f;
  if (static_) static_->setFriction(friction_);
  if (role_ == Role::Body) body_->bulletBody().setFriction(friction_);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = std::isfinite(bounciness) ? std::clamp(bounciness, 0.0f, 1.0f) : 0.0f;
  if (static_) static_->setRestitution(bounciness_);
  if (role_ == Role::Body) body_->bulletBody().setRestitution(bounciness_);
}

void Collider::SetLayer(int layer) {
  if (layer < 0 || layer >= PhysicsWorld::layerCount) {
    Log::Warn("Physics", "Layer {} is out of range; using 0", layer);
    layer = 0;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  if (world_) world_->ReaddCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  frameValid_ = false;
  ShapeChanged();
}

void Collider::FollowScale(bool force) {
  const glm::vec3 scale = transform().lossyScale();
  if (!force && scale == appliedScale_) return;
  appliedScale_ = scale;
  ApplyScale(scale);
  if (role_ == Role::Body) body_->ApplyMass();
}

void Collider::ShapeChanged() {
  frameValid_ = false;
  if (world_) world_->ShapeChanged(*this);
}

const Collider::Frame& Collider::frame() const {
  const Transform& t = transform();
  // A changed centre leaves the transform's version alone, so frameValid_ has to cover that case.
  if (!frameValid_ || frameVersion_ != t.version()) {
    frame_.centre = t.TransformPoint(center_);
    frame_.rotation = t.rotation();
    frame_.scale = t.lossyScale();
    frameVersion_ = t.version();
    frameValid_ = true;
  }
  return frame_;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
  const Frame& f = frame();
  // Most zones (the floor's edge, the hill) and every sphere stand unturned: turning by the
  // identity gives back the same numbers, at a third of a zone test's cost.
  if (f.rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
    return f.centre + ClosestLocalPoint(point - f.centre, glm::abs(f.scale));
  const glm::vec3 local = glm::inverse(f.rotation) * (point - f.centre);
  return f.centre + f.rotation * ClosestLocalPoint(local, glm::abs(f.scale));
}

glm::vec3 Collider::worldCenter() const { return frame().centre; }

}  // namespace whirl
