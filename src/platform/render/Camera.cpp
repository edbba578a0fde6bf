/*
 * Turns the object's pose, the lens and the pixel size into matrices, point conversions and
 * picking rays. Screen conversions go through viewport coordinates, and those do the perspective
 * maths directly instead of using the matrices, so a change to the axes or the lens must be made
 * in both. An enabled camera is registered with its scene's RenderWorld.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Transform.h"

namespace whirl {

void Camera::SetPixelSize(int width, int height) {
  // At least 1, so that aspect() and the screen conversions never divide by zero.
  pixelWidth_ = std::max(width, 1);
  pixelHeight_ = std::max(height, 1);
}

float Camera::aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

glm::vec3 Camera::eyePosition() const { return transform().position() + viewOffset; }

// The mirror makes the determinant negative, so triangle winding reverses between world and view
// space.
glm::mat4 Camera::viewMatrix() const {
  // Scale does not reach the view: only the camera's position and rotation.
  const glm::mat4 pose =
      glm::translate(glm::mat4(1.0f), eyePosition()) * glm::mat4_cast(transform().rotation());
  // Forward +Z becomes GL's -Z. Flipping Z alone mirrors the picture, which is what keeps local
  // +X on the right: the engine's axes are those of a left-handed world.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(transform().rotation()) * (world - eyePosition());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point in the camera's plane has no picture position; keep the numbers finite.
  const float z = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
  // At 60 degrees, a point 1 m up and 2 m ahead gets y = 0.5 + 0.5 / (2 · 0.577) = 0.933. Behind
  // the camera the negative divisor flips x and y, so callers must check the sign of z.
  return {0.5f + 0.5f * local.x / (z * tanHalf * aspect()), 0.5f + 0.5f * local.y / (z * tanHalf), local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float z = viewport.z;
  // WorldToViewportPoint undone: y = 0.933 at z = 2 gives back 1 m up. At z = 0 every viewport
  // point becomes the eye.
  const glm::vec3 local((2.0f * viewport.x - 1.0f) * tanHalf * aspect() * z,
                        (2.0f * viewport.y - 1.0f) * tanHalf * z, z);
  return eyePosition() + transform().rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth_), viewport.y * static_cast<float>(pixelHeight_),
          viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  // Distances along the ray count from the near plane, not the eye. The near plane must lie above
  // 0, or the direction has no length.
  const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  return {onNear, glm::normalize(onNear - eyePosition())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void Camera::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
