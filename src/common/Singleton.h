// The base of every manager: one instance per manager type, registered when it wakes and reached
// from anywhere as `T::Instance`. A second object of the same type that wakes while one is
// registered removes itself. The instance is cleared when its object goes, so a new scene (a new
// run, or a test) starts with no managers.
#pragma once

#include <cassert>

#include "platform/scene/Scene.h"

namespace whirl {

template <class T>
class Singleton : public Component {
 public:
  /// The registered manager of type T, or nullptr.
  static inline T* Instance = nullptr;

  /// The registered manager, for code that runs only in the whole game, where the boot's scene
  /// check has found every manager: a debug build stops here when it is missing, where a silent
  /// `if (Instance)` would hide the wiring mistake. Code that also runs in a partial scene (a
  /// folder's tests) reads Instance.
  static T& Get() {
    assert(Instance && "a manager the game needs is not in the scene");
    return *Instance;
  }

 protected:
  /// Managers that wake with work of their own call this first.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!Instance)
      Instance = scene().template FindObjectOfType<T>();  // the first one in the scene, not always this one
    else if (Instance != self)
      scene().Destroy(gameObject());
    // A run has one scene for its whole life, so nothing more is needed to outlive scene changes.
  }

  void OnDestroy() override {
    if (Instance == static_cast<T*>(this)) Instance = nullptr;
  }
};

}  // namespace whirl
