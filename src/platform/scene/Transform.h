// Where an object is: local position, rotation and scale under an optional parent. World values
// are derived through the parent chain and cached until something above changes: a change only
// counts itself, and a cache compares the count of its whole chain (a walk up, never down the
// children, so moving a spinner does not touch each piece of its model).
// Conventions: Y is up, an object faces its local +Z, angles in Euler form are degrees applied
// Z, then X, then Y.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace whirl {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local values, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& position);
  void SetLocalRotation(const glm::quat& rotation);
  void SetLocalScale(const glm::vec3& scale);
  /// Local rotation as Euler angles in degrees.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 position() const;
  glm::quat rotation() const;
  /// World scale as the product of the local scales up the chain (exact without skew).
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& position);
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  /// Matrix from this object's local space to world space.
  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }

  /// Rotates by Euler angles in degrees about the local axes.
  void Rotate(const glm::vec3& degrees);
  /// Turns the object so that +Z points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, otherwise the local one.
  /// A parent inside this object's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(const char* childName) const;

  /// Changes whenever the world pose may have (the own changes plus the parent's count), and only
  /// ever grows; colliders compare it to know when to follow.
  unsigned long long version() const { return parent_ ? own_ + parent_->version() : own_; }

 private:
  friend class Scene;
  void MarkDirty();

  GameObject& owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 localToWorld_{1.0f};
  /// The version the cached matrix was made at; none yet.
  mutable unsigned long long cachedVersion_ = ~0ull;
  /// This transform's own changes (re-parenting sets it so that the version still grows).
  unsigned long long own_ = 0;
};

/// Rotation from Euler angles in degrees (Z, then X, then Y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace whirl
