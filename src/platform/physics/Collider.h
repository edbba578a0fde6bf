// The base of every collider: a shape on a scene object that the physics world simulates. It is
// solid or a trigger zone. Solid colliders belong to the Rigidbody on their own object (one per
// body; a second solid collider there is ignored with a warning) or, without one, are static.
// A collider on a child of a body is not part of that body: it is static and follows its own
// transform. Trigger zones are tested analytically against the bodies near them after each step;
// they are not in the Bullet world and make no contacts. A zone sees the solid colliders of
// bodies (dynamic or kinematic) other than its own object's, each by its exact shape: a body
// enters in the step in which its surface reaches the zone's (to a fraction of a millimetre),
// not when the sphere around it does; static colliders and other zones never enter a zone.
//
// Every collider follows its object's transform, scale included (lossyScale). Changes made on
// the transform are picked up at the start of the next fixed step; setters apply at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;

namespace whirl {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger makes no contacts; bodies entering or leaving it get OnTriggerEnter / Exit.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  /// Surface friction, 0 or more (default 0.6); a pair uses the average of its two values.
  float friction() const { return friction_; }
  void SetFriction(float friction);
  /// Restitution in [0, 1] (default 0); a pair uses the average of its two values.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// Collision layer in [0, 32); PhysicsWorld::SetLayerCollision says which layers meet.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  /// Centre of the shape in the object's local space (scaled with the object).
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);

  /// The body on this collider's object that it moves with (a trigger zone too), or nullptr.
  Rigidbody* attachedRigidbody() const { return body_; }

  /// The point of this collider nearest to the world point `point`; the point itself when it
  /// lies inside. Uses the current transform.
  glm::vec3 ClosestPoint(const glm::vec3& point) const;
  /// World position of the shape's centre.
  glm::vec3 worldCenter() const;

 protected:
  Collider();

  void OnEnable() override;
  void OnDisable() override;

  /// The world frame of the shape: its centre, rotation and the object's lossy scale.
  struct Frame {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  const Frame& frame() const;

  /// The Bullet shape; owned by the derived collider, lives as long as it does.
  virtual btCollisionShape& shape() = 0;
  /// Sets the Bullet shape's dimensions for this object scale, exactShape's too.
  virtual void ApplyScale(const glm::vec3& scale) = 0;
  /// The shape at its exact size, for zone tests: Bullet's simulation rounds the edges of boxes
  /// and cylinders by a margin, this copy has none (a sphere keeps its radius as its margin).
  virtual const btConvexShape& exactShape() const = 0;
  /// Closest point in the shape's unscaled, unrotated frame (origin at the centre), for a
  /// point given in that frame.
  virtual glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const = 0;
  /// Radius of a sphere around the centre that holds the shape, in world metres.
  virtual float BoundingRadius(const glm::vec3& scale) const = 0;
  /// Half size of the box around the shape in its frame, in world metres.
  virtual glm::vec3 LocalHalfExtents(const glm::vec3& scale) const = 0;
  /// Called by derived setters when the shape's dimensions changed.
  void ShapeChanged();
  /// Derived destructors call this first, while their shape still exists.
  void LeaveWorld();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // What the world does with this collider.
  enum class Role { None, Static, Body, Zone, Ignored };
  struct Overlap {
    Collider* other;
    std::uint32_t otherId;
  };

  void Reregister();
  /// Sizes the Bullet shape for the object's lossy scale when that moved since the last sizing,
  /// or always when `force` is set (the shape's own dimensions changed); the mass of the body it
  /// shapes follows, since its inertia comes from the shape.
  void FollowScale(bool force = false);

  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  int layer_ = 0;
  glm::vec3 center_{0.0f};

  PhysicsWorld* world_ = nullptr;  // set while registered
  std::uint32_t id_ = 0;           // registration id, unique in its world; 0 when not registered
  Role role_ = Role::None;
  Rigidbody* body_ = nullptr;
  std::unique_ptr<btCollisionObject> static_;  // the Bullet object while static, made up front
  glm::vec3 appliedScale_{1.0f};               // scale the Bullet shape was last sized for
  unsigned long long syncedVersion_ = ~0ull;   // transform version the Bullet pose matches
  std::vector<Overlap> overlaps_;              // as a zone: what is inside, sorted by id
  unsigned long long walkedVersion_ = ~0ull;   // as a zone: transform version `overlaps_` was found at

  mutable Frame frame_;
  mutable unsigned long long frameVersion_ = ~0ull;
  mutable bool frameValid_ = false;
};

}  // namespace whirl
