// Fits the menu's header to tall phone screens: on a screen more than twice as tall as it is
// wide, the header is scaled down and nudged so that it clears the notch.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Camera;
class RectTransform;

class IPhoneXScaler : public Component {
 public:
  /// The menu's header (set with the scene).
  Ref<RectTransform> headerHolder;
  /// A screen glow effect on this object, switched off at start when there is one (set with the
  /// scene; the renderer has none so far).
  Component* glowEffect = nullptr;
  /// Not used.
  Ref<RectTransform> vibrateHolder;

  // Read at start from the main camera.
  Ref<Camera> currentCamera;
  float cameraHeight = 0.0f;
  float cameraWidth = 0.0f;
  float cameraRatio = 0.0f;
  float iPhoneXRatio = 0.0f;

 protected:
  void Start() override;
};

}  // namespace whirl
