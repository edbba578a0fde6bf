// An engine service that the scene drives at fixed points of its frame (physics, input, tweens).
// Systems are added to a scene once, before play, and live until the scene's objects are gone.
#pragma once

namespace whirl {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// Once per fixed step, after every component's FixedUpdate (the physics step goes here).
  virtual void FixedStep() {}
  /// Once per frame, after the fixed steps and before Update (input is latched here).
  virtual void BeforeUpdate() {}
  /// Once per frame, after routines and before LateUpdate (tweens advance here).
  virtual void AfterRoutines() {}

 private:
  friend class Scene;
  const void* type_ = nullptr;  // the type it was added as, for a lookup without RTTI
};

}  // namespace whirl
