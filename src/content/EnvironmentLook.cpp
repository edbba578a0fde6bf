/*
 * Colours the listed cameras whenever the component is enabled, skipping null entries.
 */
#include "content/EnvironmentLook.h"

#include "platform/render/Camera.h"

namespace whirl {

void EnvironmentLook::OnEnable() {
  for (Camera* camera : cameras)
    if (camera) camera->backgroundColor = backgroundColor;
}

}  // namespace whirl
