// The physics of one scene over Bullet. Added once with scene.AddSystem<PhysicsWorld>() before
// the physics components; they find it with scene().GetSystem<PhysicsWorld>(). Each fixed step:
//
//   1. colliders and bodies whose transform changed since the last step follow it (scale
//      included); kinematic bodies get the motion, so they push dynamic bodies
//   2. one Bullet step of Time::fixedStep (0.02 s)
//   3. dynamic bodies write their pose back to their transform
//   4. new contacts (from Bullet's contact manifolds) and trigger overlaps are gathered, then
//      dispatched in this order: every OnCollisionEnter, then every OnTriggerExit, then every
//      OnTriggerEnter, each to both sides (the zone before the body); so a body that moves
//      from one zone into another within a step hears the exit before the enter
//
// A pair starts touching in the step in which its surfaces come within 1 cm or the solver first
// pushes them apart; it reports again only after it has stopped touching for a step.
//
// Handlers may create, destroy or deactivate anything: an event whose side was destroyed or
// deactivated by an earlier handler is dropped. Every world is its own (the one process-wide
// setting, Bullet's hook for combining friction, gets the same stateless function from each), and
// the same scene stepped in a fresh world gives bit-identical results.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"

class btDiscreteDynamicsWorld;
class btVector3;

namespace whirl {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr int layerCount = 32;
  /// A layer mask that takes every layer.
  static constexpr std::uint32_t allLayers = 0xffffffffu;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The step above. The scene calls it once per fixed step; never call it from a handler.
  void FixedStep() override;

  /// m/s², default (0, -9.81, 0); applies to every body that uses gravity.
  const glm::vec3& gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  /// Whether colliders on these two layers meet (contacts and trigger zones). Default: all do.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  /// The nearest solid collider that the ray from `origin` along `direction` hits within
  /// `maxDistance` metres, on the layers of `layerMask`. Trigger zones are not hit.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = allLayers) const;
  /// Replaces `out` with the solid colliders that touch or lie inside the sphere. `out` is
  /// reused, so a caller that keeps it allocates nothing in steady state.
  void OverlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& out,
                     std::uint32_t layerMask = allLayers) const;

  /// At the start of the next step, takes every object out of Bullet and puts it back, in an order
  /// that depends only on where each one is, into a broadphase set back to its first state: what
  /// follows depends only on the objects, not on the steps and matches before (a match replayed in
  /// a fresh game plays the same). Objects destroyed in this frame are gone by then. Costs a trip
  /// through the broadphase for everything: for a match's start, not for every step.
  void StartAfresh() { afresh_ = true; }

  /// The Bullet world, for debug drawing and tests; owned by this system.
  btDiscreteDynamicsWorld& bulletWorld() const;
  /// Bodies and trigger zones in the world now (the developer's overlay shows it).
  int collisionObjectCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Bullet;
  struct ContactEvent;
  struct TriggerEvent;
  class TriggerQuery;

  // Registration, from the components' OnEnable / OnDisable and destructors. `resolve` lets
  // the object's other colliders take over (off while the whole object goes).
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider, bool resolve);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body, bool resolve);
  void Resolve(GameObject& object);  // gives each collider of the object its role
  void Leave(Collider& collider);    // undoes the collider's role
  void MakeStatic(Collider& collider);
  void EnterStatics() const;  // puts the statics made since the last step or query into Bullet
  void SetBodyShape(Rigidbody& body, Collider* collider);
  void PlaceBody(Rigidbody& body);
  void PlaceStatic(Collider& collider);
  void AddToBroadphase(Rigidbody& body);
  void RemoveFromBroadphase(Rigidbody& body);
  void ReaddCollider(Collider& collider);
  void ShapeChanged(Collider& collider);
  void LeaveZones(const Collider& collider);

  // The fixed step.
  void Afresh();  // what StartAfresh asked for
  void FollowTransforms();
  void WakeWithin(const btVector3& min, const btVector3& max);  // bodies asleep in this box
  void WriteBack();
  void GatherContacts();
  void GatherTriggers();
  void Dispatch();
  bool Live(const Collider* collider, std::uint32_t id) const;
  /// `collider` is still the body collider `id` named, and its body lies in the broadphase's
  /// resting tree (it has not moved for steps).
  bool Resting(const Collider& collider, std::uint32_t id) const;
  glm::vec3 VelocityAtImpact(const Collider& collider) const;

  std::unique_ptr<Bullet> bullet_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, layerCount> layerMasks_;
  std::uint32_t nextId_ = 1;

  std::vector<Collider*> colliders_;  // every registered collider, whatever its role
  std::vector<Rigidbody*> bodies_;    // in the order they were added
  std::vector<Collider*> statics_;
  mutable std::vector<Collider*> enteringStatics_;  // statics not yet in Bullet (see EnterStatics)
  std::vector<Collider*> zones_;

  std::vector<std::uint64_t> touching_;     // pairs in touch after the last step, sorted
  std::vector<std::uint64_t> touchingNow_;  // scratch for this step
  std::vector<ContactEvent> contactEvents_;
  std::vector<TriggerEvent> triggerEvents_;
  float sweep_ = 0.0f;  // farthest a body moved in the last step, to widen zone queries
  int sleepers_ = 0;    // bodies in the broadphase that may sleep, which zones must look for
  bool dispatching_ = false;
  bool afresh_ = false;
};

}  // namespace whirl
