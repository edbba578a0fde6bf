#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace whirl {

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  // Only a live component is disabled: one switched off inside Awake never had its OnEnable.
  if (enabled && !live_)
    scene().EnableComponent(*this);
  else if (!enabled && live_)
    scene().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineId Component::StartRoutine(Routine routine) {
  // Deactivation and destruction stop an object's routines; one started on an inactive or dying
  // object would escape that.
  if (!owner_->activeInHierarchy() || owner_->destroyPending()) return 0;
  startedRoutines_ = true;
  return scene().routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { scene().routines_.Stop(id); }

void Component::StopAllRoutines() {
  if (startedRoutines_) scene().routines_.StopAll(this);
}

}  // namespace whirl
