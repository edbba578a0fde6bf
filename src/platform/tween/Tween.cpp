/*
 * Each call looks its record up afresh through Get, so a stale or default handle falls through
 * harmlessly. Setters write straight into the record and return a copy of the handle, while
 * control calls go to the system, which owns the clocks and slots.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

TweenRecord* Tween::Get() const { return system_ ? system_->Find(index_, generation_) : nullptr; }

Tween Tween::SetId(std::string_view id) {
  if (TweenRecord* r = Get()) r->id.assign(id);
  return *this;
}

Tween Tween::SetDelay(double seconds) {
  if (TweenRecord* r = Get()) {
    // NaN fails this test too, so it also ends up as 0.
    if (seconds >= 0.0) {
      r->delay = ToMicros(seconds);
    } else {
      Log::Warn("Tween", "Delay of {} s replaced by 0", seconds);
      r->delay = 0;
    }
  }
  return *this;
}

Tween Tween::SetEase(Ease ease) {
  if (TweenRecord* r = Get()) r->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
  if (TweenRecord* r = Get()) {
    // Zero is stored as it is; the update raises it to one leg.
    r->loops = loops < 0 ? -1 : loops;
    r->loopType = type;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  if (TweenRecord* r = Get()) r->relative = relative;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) {
  if (TweenRecord* r = Get()) r->unscaled = unscaled;
  return *this;
}

Tween Tween::SetTarget(const GameObject& object) { return SetTarget(ObjectRef(&object)); }

Tween Tween::SetTarget(const ObjectRef& object) {
  if (TweenRecord* r = Get()) {
    r->target = object;
    // Tells a tween that never had a target from one whose target is gone; only the latter is
    // ended by the update.
    r->hasTarget = true;
  }
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = Get()) r->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = Get()) r->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return Get() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenRecord* r = Get();
  return r && r->playing;
}

void Tween::Pause() {
  if (TweenRecord* r = Get()) system_->DoPause(*r);
}

void Tween::Play() {
  if (TweenRecord* r = Get()) system_->DoPlay(*r);
}

void Tween::Restart() {
  // Once the delay is over this writes the start value at once, so the setter runs inside this
  // call.
  if (TweenRecord* r = Get()) system_->DoRestart(*r);
}

void Tween::Kill() {
  // Finish bumps the generation, so all copies of this handle go empty together; during a pass the
  // slot's closures are released only afterwards.
  if (TweenRecord* r = Get()) system_->Finish(*r);
}

}  // namespace whirl
