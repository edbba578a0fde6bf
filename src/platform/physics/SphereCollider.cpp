#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace whirl {

namespace {
// Bullet needs a shape with some size; a zero radius would make its contact maths divide by 0.
constexpr float minRadius = 1e-4f;
}  // namespace

SphereCollider::SphereCollider() : shape_(std::make_unique<btSphereShape>(radius_)) {}

SphereCollider::~SphereCollider() { LeaveWorld(); }

void SphereCollider::SetRadius(float radius) {
  radius_ = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
  ShapeChanged();
}

btCollisionShape& SphereCollider::shape() { return *shape_; }

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  return std::max(minRadius, radius_ * std::max({s.x, s.y, s.z}));
}

void SphereCollider::ApplyScale(const glm::vec3& scale) { shape_->setUnscaledRadius(ScaledRadius(scale)); }

// Bullet's sphere is its centre grown by its margin, the radius: exact as it is.
const btConvexShape& SphereCollider::exactShape() const { return *shape_; }

glm::vec3 SphereCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
  const float r = ScaledRadius(scale);
  const float d2 = glm::dot(local, local);
  if (d2 <= r * r) return local;
  return local * (r / std::sqrt(d2));
}

float SphereCollider::BoundingRadius(const glm::vec3& scale) const { return ScaledRadius(scale); }

glm::vec3 SphereCollider::LocalHalfExtents(const glm::vec3& scale) const {
  return glm::vec3(ScaledRadius(scale));
}

}  // namespace whirl
