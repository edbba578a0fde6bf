// What a renderer needs to draw one scene: the enabled mesh renderers, effects, labels,
// off-screen indicators, cameras and lights, kept up to date by those components as they are
// enabled and disabled, the ambient colour and the shadow distance. It draws nothing itself, so
// headless scenes carry it at no cost.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/SceneSystem.h"

namespace whirl {

class Scene;
class MeshRenderer;
class TrailRenderer;
class TextLabel;
class OffScreenIndicator;
class ParticleSystem;
class Camera;
class Light;

class RenderWorld : public SceneSystem {
 public:
  /// The scene's render world, added on first use.
  static RenderWorld& Of(Scene& scene);

  /// Light that reaches every surface from all sides (rgb; alpha unused).
  glm::vec4 ambientColor{0.35f, 0.38f, 0.45f, 1.0f};
  /// How far from the camera shadows are drawn, in metres; beyond it nothing is shadowed, and 0
  /// or less turns shadows off. An engine-wide quality setting: the game shortens it where the
  /// view is close.
  float shadowDistance = 40.0f;
  /// Particle effects and trails move and emit only while something may draw them; a headless
  /// run (a simulation, a benchmark) turns this off and its effects stay empty. Nothing in play
  /// reads a particle or a trail, so the game runs the same either way.
  bool effectsShown = true;
  /// Shakes of the view (CameraShake) and holds of the picture (HitStop) play; the player's
  /// reduced effects turn them off.
  bool motionEffects = true;

  /// Enabled renderers on active objects, in the order they were enabled.
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
  const std::vector<TextLabel*>& labels() const { return labels_; }
  const std::vector<OffScreenIndicator*>& indicators() const { return indicators_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  /// The camera the game view is drawn with: the enabled one of highest depth (the first enabled
  /// of them on a tie), or null.
  Camera* mainCamera() const;
  /// The light that casts shadows and lights the lit shader: the first enabled one, or null.
  Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

  // Called by the components from OnEnable and OnDisable.
  void Add(MeshRenderer& renderer) { renderers_.push_back(&renderer); }
  void Remove(MeshRenderer& renderer) { Erase(renderers_, &renderer); }
  void Add(TrailRenderer& trail) { trails_.push_back(&trail); }
  void Remove(TrailRenderer& trail) { Erase(trails_, &trail); }
  void Add(ParticleSystem& system) { particleSystems_.push_back(&system); }
  void Remove(ParticleSystem& system) { Erase(particleSystems_, &system); }
  void Add(TextLabel& label) { labels_.push_back(&label); }
  void Remove(TextLabel& label) { Erase(labels_, &label); }
  void Add(OffScreenIndicator& indicator) { indicators_.push_back(&indicator); }
  void Remove(OffScreenIndicator& indicator) { Erase(indicators_, &indicator); }
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera) { Erase(cameras_, &camera); }
  void Add(Light& light) { lights_.push_back(&light); }
  void Remove(Light& light) { Erase(lights_, &light); }

 private:
  template <class T>
  static void Erase(std::vector<T*>& list, T* item);

  std::vector<MeshRenderer*> renderers_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<TextLabel*> labels_;
  std::vector<OffScreenIndicator*> indicators_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
};

template <class T>
void RenderWorld::Erase(std::vector<T*>& list, T* item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == item) {
      list.erase(it);
      return;
    }
}

}  // namespace whirl
