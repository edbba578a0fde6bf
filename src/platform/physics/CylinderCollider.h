// A cylinder collider along the local Y axis: arena floors, discs and round zones. Its radius
// scales with the larger of the object's X and Z scale (it stays round), its height with Y.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"

class btCylinderShape;

namespace whirl {

class CylinderCollider final : public Collider {
 public:
  CylinderCollider();
  ~CylinderCollider() override;

  /// Radius in the object's local units (default 0.5).
  float radius() const { return radius_; }
  void SetRadius(float radius);
  /// Full height along local Y in the object's local units (default 2).
  float height() const { return height_; }
  void SetHeight(float height);

 protected:
  btCollisionShape& shape() override;
  void ApplyScale(const glm::vec3& scale) override;
  const btConvexShape& exactShape() const override;
  glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;
  float BoundingRadius(const glm::vec3& scale) const override;
  glm::vec3 LocalHalfExtents(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  std::unique_ptr<btCylinderShape> shape_;
  std::unique_ptr<btCylinderShape> exact_;  // no margin
};

}  // namespace whirl
