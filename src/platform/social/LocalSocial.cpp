/*
 * Repeated calls are harmless because the flags let the pause handler hear only a change of state,
 * not each request.
 */
#include "platform/social/LocalSocial.h"

#include "platform/log/Log.h"

namespace whirl {

void LocalSocial::Init(const std::function<void(bool)>& onInitialized) {
  if (!initialized_) {
    initialized_ = true;
    Log::Info("Social", "Initialized (local)");
  }
  // Outside the check, so a repeated Init still answers its caller.
  if (onInitialized) onInitialized(true);
}

void LocalSocial::OnActivated() {
  if (!initialized_) {
    Log::Warn("Social", "Activated before Init; ignored");
    return;
  }
  ++activations_;
}

void LocalSocial::SetPauseHandler(PauseHandler handler) { pauseHandler_ = std::move(handler); }

void LocalSocial::RequestPause() {
  if (pauseRequested_) return;
  // Set before the handler runs, so a RequestPause made inside it returns at once.
  pauseRequested_ = true;
  if (pauseHandler_) pauseHandler_(true);
}

void LocalSocial::RequestResume() {
  if (!pauseRequested_) return;
  pauseRequested_ = false;
  if (pauseHandler_) pauseHandler_(false);
}

}  // namespace whirl
