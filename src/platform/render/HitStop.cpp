/*
 * Keeps two wall-time countdowns, the hold and its rest, which Hold starts together and
 * BeforeUpdate drains from the frame after the hit.
 */
#include "platform/render/HitStop.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {

HitStop& HitStop::Of(Scene& scene) {
  if (HitStop* stop = scene.GetSystem<HitStop>()) return *stop;
  return scene.AddSystem<HitStop>(scene);
}

void HitStop::Hold(double seconds) {
  if (!RenderWorld::Of(scene_).motionEffects || seconds <= 0.0 || left_ > 0.0 || resting_ > 0.0) return;
  heldFrom_ = scene_.time().frameCount();
  left_ = seconds;
  // Both run at once: 0.1 s held with the default rest blocks new holds for 0.5 s.
  resting_ = seconds + rest;
}

void HitStop::BeforeUpdate() {
  frame_ = scene_.time().frameCount();
  if (frame_ <= heldFrom_) return;  // the hit's own frame is shown whole
  const double step = scene_.time().unscaledDeltaTime();
  left_ -= step;
  resting_ -= step;
}

}  // namespace whirl
