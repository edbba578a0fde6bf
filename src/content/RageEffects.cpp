#include "content/RageEffects.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "spinners/RageParticle.h"

namespace whirl {

namespace {

void Flames(ParticleSystem& fire, const std::shared_ptr<const Texture>& sprite) {
  fire.texture = sprite;
  fire.colors = {{1.0f, 0.25f, 0.05f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}};
  fire.gravity = glm::vec3(0.0f, 3.0f, 0.0f);  // flames rise
}

RageParticle& Handle(GameObject& root, ParticleSystem& main) {
  RageParticle& handle = root.AddComponent<RageParticle>();
  handle.particles = {&main};
  handle.mainParticle = &main;
  return handle;
}

}  // namespace

Prefab MakeRageNukePrefab(std::shared_ptr<const Texture> sprite) {
  Prefab prefab;
  prefab.name = "RageNuke";
  prefab.build = [sprite](GameObject& root) {
    ParticleSystem& burst = root.AddComponent<ParticleSystem>();
    burst.maxParticles = 48;
    burst.burstCount = 48;
    burst.duration = 0.1f;
    burst.startLifetime = 0.6f;
    burst.startSpeed = 7.0f;
    burst.speedSpread = 2.0f;
    burst.startSize = 0.35f;
    burst.shapeRadius = 0.4f;
    burst.seed = 11;
    Flames(burst, sprite);
    Handle(root, burst);
    // No end of its own: the spinner keeps it and plays it again at each rage.
  };
  return prefab;
}

Prefab MakeRageFireTrailPrefab(std::shared_ptr<const Texture> sprite) {
  Prefab prefab;
  prefab.name = "RageFireTrail";
  prefab.build = [sprite](GameObject& root) {
    ParticleSystem& fire = root.AddComponent<ParticleSystem>();
    fire.loop = true;
    fire.ratePerSecond = 45.0f;
    fire.startLifetime = 0.5f;
    fire.maxParticles = 32;  // the rate times the lifetime, with room to spare
    fire.startSpeed = 1.2f;
    fire.speedSpread = 0.5f;
    fire.startSize = 0.4f;
    fire.shape = ParticleShape::Cone;
    fire.shapeRadius = 0.35f;
    fire.worldSpace = true;  // what is born stays behind: a trail
    fire.seed = 12;
    Flames(fire, sprite);
    Handle(root, fire);
  };
  return prefab;
}

}  // namespace whirl
