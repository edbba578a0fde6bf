/*
 * Measures the main camera once at start and, on a tall screen, shrinks and shifts the menu
 * header.
 */
#include "core/IPhoneXScaler.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

void IPhoneXScaler::Start() {
  if (glowEffect) glowEffect->SetEnabled(false);
  const RenderWorld* world = scene().GetSystem<RenderWorld>();
  currentCamera = world ? world->mainCamera() : nullptr;
  if (!currentCamera) {
    Log::Warn("UI", "No main camera to fit the header to");
    return;
  }
  cameraHeight = static_cast<float>(currentCamera->pixelHeight());
  cameraWidth = static_cast<float>(currentCamera->pixelWidth());
  cameraRatio = currentCamera->aspect();
  // Height over width: 2400 by 1080 gives 2.22 and is adjusted, 1920 by 1080 gives 1.78 and is
  // not.
  iPhoneXRatio = cameraHeight / cameraWidth;
  if (iPhoneXRatio > 2.0f && headerHolder) {
    headerHolder->transform().SetLocalScale(glm::vec3(0.85f));
    // Added to the authored position, so a second run would shift it again.
    headerHolder->anchoredPosition += glm::vec2(-30.0f, 75.0f);
  }
}

}  // namespace whirl
