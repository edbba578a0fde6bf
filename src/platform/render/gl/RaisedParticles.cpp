/*
 * Projects the particles of raised systems to picture pixels on the CPU and appends them to an
 * ImGui draw list as textured quads. Systems are picked by sorting order, and the live particles
 * of one system share a pushed texture. The caller passes the orders in bands, which lets effects
 * lie between canvases.
 */
#include "platform/render/gl/RaisedParticles.h"

#include <cstdint>

#include <imgui.h>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/scene/Transform.h"

namespace whirl {

void DrawRaisedParticles(const RenderWorld& world, ImDrawList& draw, int width, int height,
                         std::int64_t fromOrder, std::int64_t toOrder, GlTextureCache& textures) {
  const Camera* camera = world.mainCamera();
  if (!camera) return;
  const glm::mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
  const Transform& eye = camera->transform();
  const glm::vec3 right = eye.right(), up = eye.up();
  const glm::vec2 picture(static_cast<float>(width), static_cast<float>(height));
  // Clip space to ImGui's pixels, whose y runs down from the top; false behind the camera.
  const auto onPicture = [&](const glm::vec3& point, ImVec2& pixel) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    // With w near zero the division below would blow up, and with a negative w it would mirror the
    // point, so such a corner is refused.
    if (clip.w <= 1e-4f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // In an 800 x 600 picture, ndc (0.5, 0.5) gives x = 0.75 * 800 = 600 and y = 0.25 * 600 = 150.
    pixel = ImVec2((ndc.x * 0.5f + 0.5f) * picture.x, (0.5f - ndc.y * 0.5f) * picture.y);
    return true;
  };
  const ImVec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const ParticleSystem* system : world.particleSystems()) {
    // The upper bound is exclusive, so adjoining bands do not draw a system twice.
    if (!system->overCanvases || system->aliveCount() == 0 || system->sortingOrder < fromOrder ||
        system->sortingOrder >= toOrder)
      continue;
    const GLuint texture = textures.Get(system->texture);
    draw.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
    const glm::mat4 toWorld = system->particleToWorld();
    for (int i = 0; i < system->aliveCount(); ++i) {
      const ParticleSystem::Quad quad = system->QuadOf(i, toWorld, right, up);
      ImVec2 corners[4];
      bool inFront = true;
      for (int k = 0; k < 4 && inFront; ++k) inFront = onPicture(quad.corners[k], corners[k]);
      if (!inFront) continue;
      const glm::vec4 c = glm::clamp(quad.color, 0.0f, 1.0f);
      // Six indices and four vertices are just what PrimQuadUV writes; reserving after the corner
      // test leaves no reserved space unfilled.
      draw.PrimReserve(6, 4);
      draw.PrimQuadUV(corners[0], corners[1], corners[2], corners[3], uvs[0], uvs[1], uvs[2], uvs[3],
                      ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)));
    }
    draw.PopTextureID();
  }
}

}  // namespace whirl
