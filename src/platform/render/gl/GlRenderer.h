// Draws a scene's render world through its main camera into the bound framebuffer: a shadow pass
// from the main light, the opaque submeshes, the see-through ones from far to near, then the
// effects (trails, particles). GPU copies of meshes and textures are cached, so a steady frame
// allocates nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ShadowProjection.h"
#include "platform/render/gl/EffectRenderer.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/ShadowMap.h"

namespace whirl {

class RenderWorld;
class MeshRenderer;
class Material;
class Light;

/// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;
  long long triangles = 0;
};

class GlRenderer {
 public:
  /// Loads the "lit", "shadow" and "effect" shaders from `shaderFolder`. Needs a current GL ES 3.0
  /// context; null with the reason in `error` when a shader does not build.
  static std::unique_ptr<GlRenderer> Create(const std::filesystem::path& shaderFolder, std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws one frame of `world` into the bound framebuffer, `width` x `height` pixels, cleared to
  /// the camera's background colour, alpha included (0 leaves an off-screen picture see-through).
  /// With no camera the frame is cleared to opaque black.
  void Render(const RenderWorld& world, int width, int height);
  const RenderStats& stats() const { return stats_; }

  /// Texels along a side of the shadow map.
  static constexpr int shadowMapSize = 2048;

 private:
  GlRenderer() = default;
  GlProgram* ProgramFor(const std::string& shader);
  void DrawShadows(const RenderWorld& world, const ShadowProjection& projection);
  void Draw(const MeshRenderer& renderer, const GlMesh& mesh, std::size_t submesh, const Material& material,
            const RenderWorld& world, bool shadowsOn);
  void SetFrameUniforms(GlProgram& program, const RenderWorld& world, bool shadowsOn);

  std::filesystem::path shaderFolder_;
  std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;  // null: failed, logged once
  GlProgram* lit_ = nullptr;
  std::unique_ptr<GlProgram> shadowProgram_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<EffectRenderer> effects_;
  GlMeshCache meshes_;
  std::unique_ptr<GlTextureCache> textures_;
  struct BlendedPart {
    const MeshRenderer* renderer;
    const GlMesh* mesh;
    std::size_t submesh;
    float distanceSquared;  // of the renderer from the camera
    std::size_t order;      // as collected, which breaks ties of distance
  };
  std::vector<BlendedPart> blended_;  // see-through submeshes of this frame, reused
  RenderStats stats_;
  unsigned long long frame_ = 0;
  // This frame's camera and light values, for the per-frame uniforms.
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 cameraPosition_{0.0f};
  ShadowProjection shadow_;
  const Light* light_ = nullptr;
  float shadowFadeStart_ = 0.0f, shadowFadeEnd_ = 0.0f;
};

}  // namespace whirl
