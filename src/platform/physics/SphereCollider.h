// A sphere collider: spinners, balls, round bumpers and round trigger zones. Its radius scales
// with the largest of the object's three scale factors, so it stays a sphere.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"

class btSphereShape;

namespace whirl {

class SphereCollider final : public Collider {
 public:
  SphereCollider();
  ~SphereCollider() override;

  /// Radius in the object's local units (default 0.5).
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  btCollisionShape& shape() override;
  void ApplyScale(const glm::vec3& scale) override;
  const btConvexShape& exactShape() const override;
  glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;
  float BoundingRadius(const glm::vec3& scale) const override;
  glm::vec3 LocalHalfExtents(const glm::vec3& scale) const override;

 private:
  float ScaledRadius(const glm::vec3& scale) const;

  float radius_ = 0.5f;
  std::unique_ptr<btSphereShape> shape_;
};

}  // namespace whirl
