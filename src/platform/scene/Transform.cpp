/*
 * Turns edits of a local pose into world values and back. Every setter stores a local value and
 * raises a change count; localToWorld() compares the count of the whole chain with the one its
 * matrix was built at, and rebuilds only on a difference. World setters convert through the parent
 * and then go through the local setters. Code that writes the local fields directly has to raise
 * the count itself, as SetParent does.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace whirl {

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 arrives here as -90 and leaves as 270.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float, which would break
  // the half-open range.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. EulerFromQuat assumes this same order, so the two must change
  // together.
  return qy * qx * qz;
}

glm::vec3 EulerFromQuat(const glm::quat& rotation) {
  // Inverse of R = Ry * Rx * Rz, read off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[col][row]; element (row 1, col 2) is -sin(x).
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin yields only -90 to 90 degrees, so angles may return as another triple for the same
  // rotation: (120, 0, 0) comes back as (60, 180, 180).
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Near 90 degrees of pitch both arguments of each atan2 shrink toward zero and the angles turn
  // to noise; 0.9999 is about 89.2 degrees.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::position() const {
  const glm::mat4& m = localToWorld();
  return glm::vec3(m[3]);
}

glm::quat Transform::rotation() const {
  // Built from quaternions rather than the matrix, so scale in the chain cannot distort it.
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  // World is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

const glm::mat4& Transform::localToWorld() const {
  if (const unsigned long long now = version(); now != cachedVersion_) {
    // Points are scaled first, then rotated, then moved: with scale 2, no rotation and position
    // (1, 0, 0), the point (1, 0, 0) lands at (3, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    cachedVersion_ = now;
  }
  return localToWorld_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(localToWorld() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  // World matrices are products of translations, rotations and scales: affine, and their inverse
  // needs no general 4x4 division.
  return glm::vec3(glm::affineInverse(localToWorld()) * glm::vec4(point, 1.0f));
}

void Transform::Rotate(const glm::vec3& degrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(localRotation_ * QuatFromEuler(degrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - position();
  // Closer than 0.000001 units there is no direction to normalize, so the rotation is left alone.
  if (glm::dot(direction, direction) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(direction);
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the recursive version() and rotation() never return.
  for (const Transform* t = parent; t; t = t->parent_)
    if (t == this) return;

  // The world pose and count must be read before parent_ changes, since all of them are derived
  // through it.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  // For example, with 7 here and a new parent at 10, own_ wraps to -2 and the new version is 8.
  const unsigned long long before = version();

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
    localScale_ = parent_ ? worldScale / parent_->lossyScale() : worldScale;
  }
  // One more than before under the new chain (unsigned arithmetic wraps exactly), so a cache or a
  // collider that saw the old count never takes the new pose for it.
  own_ = before + 1 - (parent_ ? parent_->version() : 0);
  // Comes last, so the owner is told once links, pose and count are final.
  owner_.OnParentChanged();
}

Transform* Transform::Find(const char* childName) const {
  // Searches direct children only; with duplicate names the earliest attached wins.
  for (Transform* child : children_)
    if (child->owner_.name == childName) return child;
  return nullptr;
}

void Transform::MarkDirty() { ++own_; }

}  // namespace whirl
