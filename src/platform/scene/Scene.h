// The world of one run: it owns the objects, their components, the systems (physics, tweens,
// input), game time and the routines, and runs the frame in a fixed order:
//
//   fixed steps (FixedUpdate, then each system's FixedStep: physics and its callbacks)
//   -> systems' BeforeUpdate (input) -> Update -> routines -> systems' AfterRoutines (tweens)
//   -> LateUpdate -> destroy queue
//
// Rendering reads the scene after Frame returns. A test builds a fresh Scene; nothing is global.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/SceneSystem.h"
#include "platform/time/Time.h"

namespace whirl {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// Runs one frame that took `realSeconds` of wall time (see the order above).
  void Frame(double realSeconds);
  /// Runs frames of `frameSeconds` until `seconds` of wall time have passed (tests, headless), or
  /// until `stop`, asked between two frames, says so.
  void Advance(double seconds, double frameSeconds = 1.0 / 60.0, const std::function<bool()>& stop = {});

  /// Creates an active, empty object (under `parent` when given).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Builds a fresh copy of `prefab`; its components wake after the whole copy is built.
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  /// Removes the object and everything below it at the end of this frame, or after `delay`
  /// seconds of game time. Until then it stays, and references to it still read it.
  void Destroy(GameObject& object, double delay = 0.0);
  void Destroy(const ObjectRef& object, double delay = 0.0);

  /// The live object of an id, or nullptr.
  GameObject* Get(ObjectId id) const;
  /// The first live root or child object with this name (slow; for set-up code).
  GameObject* Find(std::string_view name) const;
  /// The first such object that is also active in the hierarchy (an effect kept idle is not).
  GameObject* FindActive(std::string_view name) const;
  /// How many objects are live (the developer's overlay shows it).
  std::size_t objectCount() const { return liveObjects_; }

  /// The first component of type T on an object that is active in the hierarchy and not being
  /// destroyed, in the order the components were added; nullptr when there is none.
  template <class T>
  T* FindObjectOfType() const;
  /// Adds every component of type T to `out`, on active and inactive objects alike, in the order
  /// the components were added.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const;

  template <class T, class... Args>
  T& AddSystem(Args&&... args);
  /// The system of type T, or nullptr.
  template <class T>
  T* GetSystem() const;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineRunner& routines() { return routines_; }

 private:
  friend class GameObject;
  friend class Component;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 0;
  };
  struct PendingDestroy {
    ObjectRef object;
    Micros dueAt;
  };

  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };

  GameObject& NewObject(std::string name, Transform* parent);
  GameObject& Build(const Prefab& prefab, Transform* parent, const Pose* pose);
  void OnComponentAdded(Component& component);
  void Wake(GameObject& object);
  void UpdateActivation(GameObject& object);
  void TryEnable(Component& component);
  void EnableAll(GameObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RunStarts();
  void FlushDestroyQueue();
  void MarkPending(GameObject& object);
  void CollectDying(GameObject& object, std::vector<GameObject*>& out);
  void DestroyTree(GameObject& object);
  void DropDeadComponents();
  template <class Fn>
  void ForEachLive(int phase, Fn&& fn);
  void JoinPhases(Component& component);
  void FlushJoining();

  Time time_;
  RoutineRunner routines_{time_};
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::size_t liveObjects_ = 0;
  std::vector<Component*> components_;  // every component, in the order added
  // For each per-frame callback (FixedUpdate, Update, LateUpdate), the live components that may
  // override it, in the order they were added: the frame walks these rather than every
  // component. Components that come alive during a walk join after it.
  std::vector<Component*> phases_[3];
  std::vector<Component*> joining_;
  std::uint64_t nextOrder_ = 0;
  int walking_ = 0;
  std::vector<Component*> startQueue_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<GameObject*> buildObjects_;  // objects of the template copy being built
  std::vector<GameObject*> dyingScratch_;  // scratch for the destroy pass, kept to avoid allocating
  int building_ = 0;
  bool componentsDied_ = false;
};

template <class T, class... Args>
T& Scene::AddSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  system->type_ = &detail::typeKey<T>;
  T& ref = *system;
  systems_.push_back(std::move(system));
  return ref;
}

template <class T>
T* Scene::FindObjectOfType() const {
  for (Component* component : components_) {
    const GameObject& owner = component->gameObject();
    if (component->destroyed_ || !owner.activeInHierarchy() || owner.destroyPending()) continue;
    if (T* found = GameObject::As<T>(component)) return found;
  }
  return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out) const {
  for (Component* component : components_)
    if (!component->destroyed_)
      if (T* found = GameObject::As<T>(component)) out.push_back(found);
}

template <class T>
T* Scene::GetSystem() const {
  // Systems are looked up every frame; most lookups name the type they were added as.
  for (const auto& system : systems_)
    if (system->type_ == &detail::typeKey<T>) return static_cast<T*>(system.get());
  for (const auto& system : systems_)
    if (auto* found = dynamic_cast<T*>(system.get())) return found;
  return nullptr;
}

}  // namespace whirl
