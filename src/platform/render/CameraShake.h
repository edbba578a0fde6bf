// A shake of the view after a hard hit: the camera's eye (Camera::viewOffset) wobbles in the
// picture's plane and settles. It moves only what is drawn, never the camera's transform, so it
// adds to whatever places the camera (a follow rig) without changing it, and nothing that reads the
// transform sees it. It sits on the camera's object; its own clock is wall time, so a pause lets
// it settle. Off while disabled, and while the render world has its motion effects off.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Camera;

class CameraShake : public Component {
 public:
  /// Metres the eye strays at the hardest shake.
  float maxOffset = 0.3f;
  /// Seconds the hardest shake takes to settle.
  float settle = 0.4f;
  /// Wobbles a second.
  float frequency = 17.0f;

  /// A hit of `strength` (0 to 1) shakes the view, the harder the more; it adds to a shake under
  /// way, up to the hardest.
  void Kick(float strength);
  /// How much the view shakes now, 0 (still) to 1; the eye strays by maxOffset times its square.
  float amount() const { return amount_; }

 protected:
  void OnEnable() override;
  /// Settles the shake and places the camera's eye.
  void LateUpdate() override;
  /// The eye comes back to the transform.
  void OnDisable() override;

 private:
  Camera* camera_ = nullptr;
  float amount_ = 0.0f;
  double clock_ = 0.0;  // wall seconds of shaking, for the wobble's phase
};

}  // namespace whirl
