// Draws the effects of a render world after its see-through meshes: trails as camera-facing
// strips and particles as camera-facing squares (turned by their spin), all of them in one batch
// (one draw call per run of effects sharing a texture), blended over the scene, casting and
// receiving no shadow.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/gl/EffectBatch.h"
#include "platform/render/gl/GlProgram.h"

namespace whirl {

class RenderWorld;
class TrailRenderer;
class ParticleSystem;
class Camera;
class GlTextureCache;

class EffectRenderer {
 public:
  /// Loads the "effect" shader pair from `shaderFolder`; null with the reason in `error`.
  static std::unique_ptr<EffectRenderer> Create(const std::filesystem::path& shaderFolder,
                                                std::string& error);

  /// Draws into the bound framebuffer, whose depth holds the opaque scene. Returns draw calls.
  int Draw(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection,
           GlTextureCache& textures);

 private:
  EffectRenderer() = default;
  void AddTrail(const TrailRenderer& trail, const glm::vec3& cameraPosition);
  void AddParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up);

  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<EffectBatch> batch_;
};

}  // namespace whirl
