/*
 * Draws a scene's trails and 3D particles as blended strips and quads turned to the camera. Create
 * returns null when the shader program does not load, so a renderer it hands out has both a
 * program and a batch. Each Draw refills the batch, trails first and then particle systems,
 * choosing the texture ahead of each one's geometry, and sets up the blending pass only if
 * something was added.
 */
#include "platform/render/gl/EffectRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/scene/Transform.h"

namespace whirl {

namespace {

constexpr int effectTextureUnit = 0;

// Any unit vector across `direction`, for a strip seen exactly end on.
glm::vec3 Across(const glm::vec3& direction) {
  // The helper axis must not be nearly parallel to `direction`, or the cross product would shrink
  // toward zero and could not be normalized; a steep direction therefore takes X instead of Y.
  const glm::vec3 other = std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(direction, other));
}

}  // namespace

std::unique_ptr<EffectRenderer> EffectRenderer::Create(const std::filesystem::path& shaderFolder,
                                                       std::string& error) {
  std::unique_ptr<EffectRenderer> renderer(new EffectRenderer());
  renderer->program_ = GlProgram::Load(shaderFolder, "effect", error);
  if (!renderer->program_) return nullptr;
  renderer->batch_ = std::make_unique<EffectBatch>();
  return renderer;
}

int EffectRenderer::Draw(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection,
                         GlTextureCache& textures) {
  EffectBatch& batch = *batch_;
  batch.Clear();
  const Transform& eye = camera.transform();
  for (const TrailRenderer* trail : world.trails()) {
    batch.UseTexture(textures.Get(trail->material.mainTexture));
    AddTrail(*trail, eye.position());
  }
  const glm::vec3 right = eye.right(), up = eye.up();
  for (const ParticleSystem* system : world.particleSystems()) {
    if (system->aliveCount() == 0 || system->overCanvases) continue;  // the widgets' pass draws those
    batch.UseTexture(textures.Get(system->texture));
    AddParticles(*system, right, up);
  }
  if (batch.empty()) return 0;

  glUseProgram(program_->id());
  const GlProgram::Uniforms& u = program_->uniforms();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(u.mainTexture, effectTextureUnit);
  glEnable(GL_DEPTH_TEST);
  // Effects are hidden by nearer solid objects but write no depth, so one effect does not cut out
  // another behind it that is drawn later. The mask is restored after the draw, since a depth
  // clear does nothing while it is off.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // strips and quads are seen from either side
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const int calls = batch.Draw(effectTextureUnit);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  return calls;
}

void EffectRenderer::AddTrail(const TrailRenderer& trail, const glm::vec3& cameraPosition) {
  const int recorded = trail.pointCount();
  // While emitting, the ribbon runs on to where the object is now, not just to its last point.
  const glm::vec3 head = trail.transform().position();
  // The 1 mm threshold avoids a zero-length last segment while the object rests on its newest
  // point.
  const bool withHead =
      trail.emitting && recorded > 0 && glm::distance(head, trail.point(recorded - 1).position) > 1e-3f;
  const int count = recorded + (withHead ? 1 : 0);
  if (count < 2 || trail.time <= 0.0f) return;
  const auto positionOf = [&](int i) { return i < recorded ? trail.point(i).position : head; };
  const glm::vec4 color = trail.material.color();
  glm::vec3 side(0.0f);
  std::uint32_t previous = 0;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 p = positionOf(i);
    const float age = i < recorded ? trail.AgeOf(i) : 0.0f;
    // The direction spans both neighbours, and each end uses the one it has: with 4 points, i = 0
    // takes 1 - 0, i = 1 takes 2 - 0 and i = 3 takes 3 - 2.
    const glm::vec3 along = positionOf(std::min(i + 1, count - 1)) - positionOf(std::max(i - 1, 0));
    const glm::vec3 across = glm::cross(along, cameraPosition - p);
    // The cross product vanishes where the ribbon points straight at the camera or two neighbours
    // coincide. The previous point's side is then kept so the strip does not twist, and Across
    // serves only until a first side is found.
    if (glm::dot(across, across) > 1e-12f)
      side = glm::normalize(across);
    else if (side == glm::vec3(0.0f))
      side = Across(glm::dot(along, along) > 1e-12f ? glm::normalize(along) : glm::vec3(0, 0, 1));
    const float halfWidth = 0.5f * trail.WidthAt(age);
    const float u = static_cast<float>(i) / static_cast<float>(count - 1);
    // A point 0.125 s old in a 0.5 s trail keeps 75% of the material's alpha; the head has age 0
    // and keeps all of it.
    const glm::vec4 faded(glm::vec3(color), color.a * (1.0f - std::clamp(age / trail.time, 0.0f, 1.0f)));
    const std::uint32_t left = batch_->AddVertex(p - side * halfWidth, {u, 0.0f}, faded);
    batch_->AddVertex(p + side * halfWidth, {u, 1.0f}, faded);
    // A point's two edge vertices are added back to back, so the second is `left + 1`, and the
    // quad joins them to the previous point's pair.
    if (i > 0) batch_->AddQuad(previous, left, left + 1, previous + 1);
    previous = left;
  }
}

void EffectRenderer::AddParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up) {
  const glm::mat4 toWorld = system.particleToWorld();
  for (int i = 0; i < system.aliveCount(); ++i) {
    const ParticleSystem::Quad quad = system.QuadOf(i, toWorld, right, up);
    // The texture coordinates follow the corner order of Quad, counter-clockwise from the bottom
    // left, and the four vertices are consecutive, so the quad can be named from `a` alone.
    const std::uint32_t a = batch_->AddVertex(quad.corners[0], {0, 0}, quad.color);
    batch_->AddVertex(quad.corners[1], {1, 0}, quad.color);
    batch_->AddVertex(quad.corners[2], {1, 1}, quad.color);
    batch_->AddVertex(quad.corners[3], {0, 1}, quad.color);
    batch_->AddQuad(a, a + 1, a + 2, a + 3);
  }
}

}  // namespace whirl
