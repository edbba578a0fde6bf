// A perspective camera looking along its object's forward (+Z) axis, +Y up, +X to the right of
// the picture. The app sets its pixel size from the window; the screen, viewport and world
// conversions below use it.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace whirl {

/// Screen points are pixels from the bottom-left corner of the picture; viewport points run from
/// (0, 0) bottom-left to (1, 1) top-right. In both, z is the distance in metres in front of the
/// camera along its forward axis (negative behind it).
class Camera : public Component {
 public:
  /// Of the enabled cameras, the one of highest depth draws the game view (a menu view over the
  /// follow camera, say).
  float depth = 0.0f;
  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  /// Distances of the near and far clip planes, in metres.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// The colour the picture is cleared to before anything is drawn.
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  /// Metres, in world space, that the picture's eye stands off the transform: a shake of what is
  /// drawn (CameraShake) that whatever places the camera, and whatever reads its transform, never
  /// sees. The matrices and the conversions below all look from the eye.
  glm::vec3 viewOffset{0.0f};

  /// Size of the picture in pixels; sizes below 1 become 1. The app calls it when the window
  /// opens and whenever it is resized.
  void SetPixelSize(int width, int height);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  /// Width over height.
  float aspect() const;

  /// World to GL view space (which looks down -Z); the mirror it holds keeps +X on the right.
  glm::mat4 viewMatrix() const;
  /// GL clip space of this camera's frustum.
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  /// Where the picture is seen from: the transform's position and the view offset.
  glm::vec3 eyePosition() const;
  /// The ray from the near plane through a screen point (its z is ignored).
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  Ray ViewportPointToRay(const glm::vec3& viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pixelWidth_ = 540;
  int pixelHeight_ = 960;
};

}  // namespace whirl
