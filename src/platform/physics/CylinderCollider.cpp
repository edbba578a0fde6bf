/*
 * Turns a local radius, height and object scale into world extents, and answers sizing,
 * closest-point and bounds requests from that one calculation, so they agree. The setters store
 * local sizes and report them through ShapeChanged. Two Bullet cylinders share the same outer
 * size, one with a margin and one without.
 */
#include "platform/physics/CylinderCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"

namespace whirl {

namespace {
constexpr float minExtent = 1e-4f;
constexpr float defaultMargin = 0.04f;

// Radius and half height in world metres: round in X and Z whatever the scale says.
glm::vec2 Extents(float radius, float height, const glm::vec3& scale) {
  const glm::vec3 s = glm::abs(scale);
  return {std::max(minExtent, radius * std::max(s.x, s.z)), std::max(minExtent, 0.5f * height * s.y)};
}
}  // namespace

CylinderCollider::CylinderCollider()
    : shape_(std::make_unique<btCylinderShape>(btVector3(0.5f, 1.0f, 0.5f))),
      exact_(std::make_unique<btCylinderShape>(btVector3(0.5f, 1.0f, 0.5f))) {
  exact_->setMargin(0.0f);
}

// Members die before the base destructor runs, so leaving there would be too late for shape_.
CylinderCollider::~CylinderCollider() { LeaveWorld(); }

void CylinderCollider::SetRadius(float radius) {
  // NaN and infinity become 0, which Extents later raises to minExtent.
  radius_ = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
  ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
  height_ = std::isfinite(height) ? std::max(0.0f, height) : 0.0f;
  ShapeChanged();
}

btCollisionShape& CylinderCollider::shape() { return *shape_; }

void CylinderCollider::ApplyScale(const glm::vec3& scale) {
  // Set outright, not through local scaling: see BoxCollider::ApplyScale.
  const glm::vec2 e = Extents(radius_, height_, scale);
  // Thin discs get a smaller margin: half extents 0.5 and 0.1 give 0.02, leaving a core of 0.48 by
  // 0.08. The margin goes first because Bullet's setMargin adjusts the dimensions itself.
  const float margin = std::min(defaultMargin, 0.2f * std::min(e.x, e.y));
  shape_->setMargin(margin);
  shape_->setImplicitShapeDimensions(btVector3(e.x - margin, e.y - margin, e.x - margin));
  exact_->setImplicitShapeDimensions(btVector3(e.x, e.y, e.x));
}

const btConvexShape& CylinderCollider::exactShape() const { return *exact_; }

glm::vec3 CylinderCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
  const glm::vec2 e = Extents(radius_, height_, scale);
  glm::vec3 out = local;
  const float r2 = local.x * local.x + local.z * local.z;
  // Extents 0.5 and 1 pull (3, 2, 4) to (0.3, 1, 0.4); points within the radius skip the division,
  // so the axis is fine.
  if (r2 > e.x * e.x) {
    const float k = e.x / std::sqrt(r2);
    out.x *= k;
    out.z *= k;
  }
  out.y = std::clamp(local.y, -e.y, e.y);
  return out;
}

float CylinderCollider::BoundingRadius(const glm::vec3& scale) const {
  const glm::vec2 e = Extents(radius_, height_, scale);
  return std::sqrt(e.x * e.x + e.y * e.y);
}

glm::vec3 CylinderCollider::LocalHalfExtents(const glm::vec3& scale) const {
  const glm::vec2 e = Extents(radius_, height_, scale);
  return {e.x, e.y, e.x};
}

}  // namespace whirl
