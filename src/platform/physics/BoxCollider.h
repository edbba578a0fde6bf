// A box collider: walls, rim segments, blocks and box trigger zones. Each side scales with the
// object's scale along that axis.
#pragma once

#include <memory>

#include "platform/physics/Collider.h"

class btBoxShape;

namespace whirl {

class BoxCollider final : public Collider {
 public:
  BoxCollider();
  ~BoxCollider() override;

  /// Full size along the local axes, in the object's local units (default 1, 1, 1).
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  btCollisionShape& shape() override;
  void ApplyScale(const glm::vec3& scale) override;
  const btConvexShape& exactShape() const override;
  glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;
  float BoundingRadius(const glm::vec3& scale) const override;
  glm::vec3 LocalHalfExtents(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
  std::unique_ptr<btBoxShape> shape_;
  std::unique_ptr<btBoxShape> exact_;  // no margin
};

}  // namespace whirl
