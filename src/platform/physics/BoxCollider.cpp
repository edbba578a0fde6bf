#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"

namespace whirl {

namespace {
constexpr float minHalfExtent = 1e-4f;
// Bullet's usual margin, made smaller on thin boxes so that it never eats their size.
constexpr float defaultMargin = 0.04f;

glm::vec3 HalfExtents(const glm::vec3& size, const glm::vec3& scale) {
  return glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(minHalfExtent));
}
}  // namespace

BoxCollider::BoxCollider()
    : shape_(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))),
      exact_(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))) {
  exact_->setMargin(0.0f);
}

BoxCollider::~BoxCollider() { LeaveWorld(); }

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

btCollisionShape& BoxCollider::shape() { return *shape_; }

void BoxCollider::ApplyScale(const glm::vec3& scale) {
  // Dimensions are set outright rather than through Bullet's local scaling, so that a floor
  // shrunk over many steps has exactly the size its scale says.
  const glm::vec3 he = HalfExtents(size_, scale);
  const float margin = std::min(defaultMargin, 0.2f * std::min({he.x, he.y, he.z}));
  shape_->setMargin(margin);
  shape_->setImplicitShapeDimensions(ToBt(he - glm::vec3(margin)));
  exact_->setImplicitShapeDimensions(ToBt(he));
}

const btConvexShape& BoxCollider::exactShape() const { return *exact_; }

glm::vec3 BoxCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
  const glm::vec3 he = HalfExtents(size_, scale);
  return glm::clamp(local, -he, he);
}

float BoxCollider::BoundingRadius(const glm::vec3& scale) const {
  return glm::length(HalfExtents(size_, scale));
}

glm::vec3 BoxCollider::LocalHalfExtents(const glm::vec3& scale) const { return HalfExtents(size_, scale); }

}  // namespace whirl
