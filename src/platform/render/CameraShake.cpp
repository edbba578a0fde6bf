/*
 * Turns hits into a decaying wobble of the camera's view offset. Kick only raises a stored amount;
 * LateUpdate drains it and writes the offset, so a hit shows at the next LateUpdate. OnEnable
 * looks up the camera on the same object, and without one no offset is written.
 */
#include "platform/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void CameraShake::Kick(float strength) {
  const RenderWorld& world = RenderWorld::Of(scene());
  if (!isActiveAndEnabled() || !world.effectsShown || !world.motionEffects) return;
  amount_ = std::min(amount_ + std::clamp(strength, 0.0f, 1.0f), 1.0f);
}

void CameraShake::OnEnable() { camera_ = gameObject().GetComponent<Camera>(); }

void CameraShake::LateUpdate() {
  if (!camera_) return;
  if (amount_ <= 0.0f) {
    camera_->viewOffset = glm::vec3(0.0f);
    clock_ = 0.0;
    return;
  }
  const double step = scene().time().unscaledDeltaTime();
  clock_ += step;
  amount_ = std::max(amount_ - static_cast<float>(step) / settle, 0.0f);
  // Two sines each way, of unrelated rates: a wobble that does not read as a beat.
  const double t = glm::two_pi<double>() * frequency * clock_;
  const float x = static_cast<float>(0.6 * std::sin(t) + 0.4 * std::sin(2.31 * t + 1.7));
  const float y = static_cast<float>(0.6 * std::sin(1.37 * t + 0.5) + 0.4 * std::sin(2.83 * t + 2.9));
  const Transform& eye = transform();
  // Squaring makes a shake drop fast and then die out gently: at amount 0.5 the eye strays at most
  // a quarter of maxOffset each way, 0.075 of the default 0.3.
  camera_->viewOffset = maxOffset * amount_ * amount_ * (eye.right() * x + eye.up() * y);
}

void CameraShake::OnDisable() {
  amount_ = 0.0f;
  if (camera_) camera_->viewOffset = glm::vec3(0.0f);
}

}  // namespace whirl
