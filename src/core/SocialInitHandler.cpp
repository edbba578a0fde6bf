/*
 * Brings the social layer up, or only activates it when already initialised; the pause handler is
 * set before Init so early requests are caught.
 */
#include "core/SocialInitHandler.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

void SocialInitHandler::Init() {
  if (sdk.IsInitialized()) {
    sdk.OnActivated();
    return;
  }
  sdk.SetPauseHandler([this](bool hidden) { scene().time().SetTimeScale(hidden ? 0.0 : 1.0); });
  sdk.Init([this](bool) {
    if (sdk.IsInitialized())
      sdk.OnActivated();
    else
      Log::Info("Social", "Failed to Activate App");
  });
}

}  // namespace whirl
