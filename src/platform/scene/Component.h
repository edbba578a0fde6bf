// The base of everything that lives on a scene object and reacts to the engine. Override only the
// callbacks you need. The scene calls them on the main thread, in this order:
//
//   Awake         once, when the object is first active (at creation when it is created active;
//                 for a template copy, after the whole copy is built, before any OnEnable)
//   OnEnable      each time the component becomes active and enabled
//   Start         once, before the component's first FixedUpdate or Update
//   FixedUpdate   every fixed step (0.02 s of game time), before the physics step
//   OnCollisionEnter / OnTriggerEnter / OnTriggerExit
//                 after the physics step that found them, never from inside the physics engine
//   Update        every frame
//   (routines resume here, then tweens advance)
//   LateUpdate    every frame, after tweens
//   OnDisable     each time it stops being active and enabled (deactivation, destroy)
//   OnDestroy     once, at the end of the frame it was destroyed in, if it was ever awake
//
// Inside any callback the scene may be changed freely: objects created there get their Awake at
// once and their Start before their first update; destroyed objects stay until the frame ends.
// Do not delete components or objects by hand; use Scene::Destroy.
#pragma once

#include <cstdint>

#include "platform/scene/Routine.h"

namespace whirl {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

namespace detail {
// One per type: its address says what a component or system was made as (compared without RTTI);
// it also remembers which per-frame callbacks the type leaves at their defaults, learnt from the
// first of its components the scene called, so that the next ones never join those lists.
struct TypeKey {
  unsigned char withoutPhases = 0;
};
template <class T>
inline TypeKey typeKey{};
}  // namespace detail

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  /// An enabled component gets its updates while its object is active in the hierarchy.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  /// Another component on the same object, or nullptr.
  template <class T>
  T* GetComponent() const;

  /// Starts a routine owned by this component and runs it up to its first wait. It stops when
  /// the object is destroyed or deactivated (disabling the component alone does not stop it).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults tell the scene the type has none, and it stops calling them.
  virtual void FixedUpdate() { Without(fixedPhase); }
  virtual void Update() { Without(updatePhase); }
  virtual void LateUpdate() { Without(latePhase); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// A new contact with another collider; `collision` is this object's view of it.
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  /// `other` began to overlap a trigger zone (on either side: the zone or the entering body).
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }

 private:
  friend class Scene;
  friend class GameObject;

  static constexpr unsigned char fixedPhase = 1, updatePhase = 2, latePhase = 4;
  static constexpr unsigned char allPhases = fixedPhase | updatePhase | latePhase;

  void Without(unsigned char phase) {
    withoutPhases_ |= phase;
    if (type_) type_->withoutPhases |= phase;
  }

  GameObject* owner_ = nullptr;
  detail::TypeKey* type_ = nullptr;  // &detail::typeKey<the type it was made as>
  unsigned char withoutPhases_ = 0;  // per-frame callbacks the type does not override
  unsigned char inPhases_ = 0;       // the scene's per-callback lists it is in
  std::uint64_t order_ = 0;          // when it was added: its place in those lists
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;       // between OnEnable and OnDisable
  bool destroyed_ = false;  // OnDestroy has run; the scene drops it from its lists
  // It has started a routine: only then do deactivation and destruction look through the
  // scene's routines for its own (with many routines waiting, that walk was most of a break).
  bool startedRoutines_ = false;
};

}  // namespace whirl
