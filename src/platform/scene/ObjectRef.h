// Checked references to scene objects and their components: an index and a generation. Once the
// object is destroyed (at the end of the frame it was destroyed in) the reference reads empty.
#pragma once

#include <cstdint>

namespace whirl {

class Scene;
class GameObject;

/// Slot index and generation of an object; generation 0 never names a live object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

/// A reference to a scene object that reads empty once the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Scene* scene, ObjectId id) : scene_(scene), id_(id) {}
  ObjectRef(const GameObject* object);  // NOLINT: a live object converts to its reference

  /// The object, or nullptr once it has been destroyed.
  GameObject* Get() const;
  GameObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.id_ == b.id_ && a.scene_ == b.scene_;
  }

 private:
  Scene* scene_ = nullptr;
  ObjectId id_;
};

/// A reference to a component that reads empty once its object is gone. Components live as long
/// as their object, so the object's generation guards the pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);                      // NOLINT: a component converts to its reference
  Ref(T& component) : Ref(&component) {}  // NOLINT

  T* Get() const { return object_.Get() ? component_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  const ObjectRef& object() const { return object_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace whirl
