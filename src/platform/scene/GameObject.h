// A scene object: a name, a tag, an active flag, a transform and the components that give it
// behaviour. Objects are made by the scene (CreateObject, Instantiate) and removed by
// Scene::Destroy; the scene owns them.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace whirl {

class GameObject {
 public:
  GameObject(Scene& scene, ObjectId id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  /// Compared by game code as a literal ("ground", "Player", ...); empty means untagged.
  std::string tag;
  bool CompareTag(std::string_view other) const { return tag == other; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  ObjectId id() const { return id_; }

  /// The object's own flag; it is active in the hierarchy only when every ancestor is too.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating wakes and enables the components; deactivating disables them and stops their
  /// routines (no trigger exit is sent; the object's colliders leave their zones silently).
  void SetActive(bool active);

  /// True once Scene::Destroy has been called on this object or an ancestor.
  bool destroyPending() const { return destroyPending_; }

  /// Adds a component. Outside a template build it is woken at once (when the object is active).
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  /// The first T on this object or below it (inactive objects only when asked).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Dispatch of physics events to every live component, used by the physics layer after a step.
  void SendCollisionEnter(const Collision& collision);
  void SendTriggerEnter(Collider& other);
  void SendTriggerExit(Collider& other);

  /// Called by Transform when the parent changed: activation follows the new parent.
  void OnParentChanged();

  /// `component` as a T, or null: what GetComponent asks of each component.
  template <class T>
  static T* As(Component* component);

 private:
  friend class Scene;
  Component& Attach(std::unique_ptr<Component> component);

  Scene& scene_;
  ObjectId id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dying_ = false;  // collected by the destroy pass that frees it
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->type_ = &detail::typeKey<T>;
  return static_cast<T&>(Attach(std::move(component)));
}

// A component is a T when it was made as one. For a type that may have subclasses RTTI answers,
// once for each type a component was made as: the answer never changes, and a failed
// dynamic_cast walks the whole hierarchy (an interface beside Component always asks).
template <class T>
T* GameObject::As(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    if (component->type_ == &detail::typeKey<T>) return static_cast<T*>(component);
    if constexpr (std::is_final_v<T>) {
      return nullptr;
    } else {
      struct Known {
        const void* type;
        bool isT;
      };
      // A fixed table: no heap for a cache that lives as long as the program.
      thread_local std::array<Known, 24> known{};
      thread_local std::size_t count = 0;
      for (std::size_t i = 0; i < count; ++i)
        if (known[i].type == component->type_) return known[i].isT ? static_cast<T*>(component) : nullptr;
      T* cast = dynamic_cast<T*>(component);
      if (component->type_ && count < known.size()) known[count++] = {component->type_, cast != nullptr};
      return cast;
    }
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_)
    if (T* found = As<T>(component.get())) return found;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const Transform* child : transform_.children())
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_)
    if (T* found = As<T>(component.get())) out.push_back(found);
  for (const Transform* child : transform_.children())
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
Ref<T>::Ref(T* component) : object_(component ? &component->gameObject() : nullptr), component_(component) {}

}  // namespace whirl
