/*
 * Runs a frame in a fixed order: shadow map, opaque parts, sorted see-through parts, then effects,
 * each relying on the depth or state left by the one before. Render works out the frame's camera,
 * light and shadow values and keeps them in members; Draw hands them to a program the first time
 * that program is used in the frame, by way of SetFrameUniforms. Meshes, textures and programs are
 * fetched on demand from caches, and a shader that fails to load is replaced by "lit". The
 * caller's framebuffer is bound again after the shadow pass.
 */
#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace whirl {

namespace {

constexpr int mainTextureUnit = 0;
constexpr int shadowTextureUnit = 1;
// Frames between sweeps of the GPU caches for meshes and textures that died.
constexpr unsigned long long collectEvery = 300;

// Alpha alone decides: 1.0 is opaque, 0.99 is see-through. Both passes use this test, so a part
// that is blended on screen is also the one left out of the shadow map.
bool IsBlended(const Material& material) { return material.color().a < 0.999f; }

// With an index buffer bound, glDrawElements reads its pointer argument as a byte offset. A part
// whose firstIndex is 36 starts at byte 144.
const void* IndexOffset(const SubMesh& part) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(part.firstIndex) * sizeof(std::uint32_t));
}

constexpr std::size_t blendedRoom = 1024;

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const std::filesystem::path& shaderFolder,
                                               std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  renderer->shaderFolder_ = shaderFolder;
  auto lit = GlProgram::Load(shaderFolder, "lit", error);
  if (!lit) return nullptr;
  // Taken before the move below empties `lit`. The map moves only the owning pointer, so this
  // address stays good for as long as the entry does.
  renderer->lit_ = lit.get();
  renderer->programs_.emplace("lit", std::move(lit));
  renderer->shadowProgram_ = GlProgram::Load(shaderFolder, "shadow", error);
  if (!renderer->shadowProgram_) return nullptr;
  renderer->effects_ = EffectRenderer::Create(shaderFolder, error);
  if (!renderer->effects_) return nullptr;
  std::string shadowError;
  renderer->shadowMap_ = ShadowMap::Create(shadowMapSize, shadowError);
  // Unlike the shaders, a missing shadow map does not fail creation; Render tests for null and
  // draws without shadows.
  if (!renderer->shadowMap_) Log::Warn("Render", "No shadows: {}", shadowError);
  renderer->textures_ = std::make_unique<GlTextureCache>();
  // Room for the see-through parts of a busy frame (a match's breaks of crystal pieces), so that
  // the list never grows during play.
  renderer->blended_.reserve(blendedRoom);
  return renderer;
}

GlRenderer::~GlRenderer() = default;

GlProgram* GlRenderer::ProgramFor(const std::string& shader) {
  auto found = programs_.find(shader);
  if (found == programs_.end()) {
    std::string error;
    auto program = GlProgram::Load(shaderFolder_, shader, error);
    if (!program) Log::Error("Render", "Shader '{}' falls back to 'lit': {}", shader, error);
    // A failure is stored as null too, so the file is not read and the error not logged again on
    // each draw. "lit" was put in by Create, so the fallback is there.
    found = programs_.emplace(shader, std::move(program)).first;
  }
  return found->second ? found->second.get() : lit_;
}

void GlRenderer::Render(const RenderWorld& world, int width, int height) {
  // Counted up before use, so the first frame is 1 and differs from the 0 a new program carries in
  // frameStamp; that makes its first draw set the frame uniforms.
  ++frame_;
  stats_ = {};
  // Runs on frames 300, 600 and so on, before any mesh pointer is taken, since blended_ holds
  // pointers into the cache until the frame's see-through parts are drawn.
  if (frame_ % collectEvery == 0) {
    meshes_.Collect();
    textures_->Collect();
  }
  // The first frame is checked for GL errors, which would mean a call this driver refuses.
  if (frame_ == 1)
    while (glGetError() != GL_NO_ERROR) {
    }
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);

  const Camera* camera = world.mainCamera();
  if (!camera) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  viewProjection_ = camera->projectionMatrix() * camera->viewMatrix();
  cameraPosition_ = camera->transform().position();
  light_ = world.mainLight();

  // True only when both the map and the light exist, so code guarded by shadowsOn may dereference
  // either.
  const bool shadowsOn = shadowMap_ && light_ && light_->shadows != LightShadows::None &&
                         world.shadowDistance > 0.0f && light_->shadowStrength > 0.0f;
  if (shadowsOn) {
    shadow_ = ShadowProjection::Fit(*camera, light_->direction(), world.shadowDistance, shadowMap_->size());
    // Shadows thin out over the last fifth of their distance instead of ending in a line.
    shadowFadeEnd_ = std::min(world.shadowDistance, camera->farClipPlane);
    // A shadow distance of 50 with a far plane of 1000 fades from 40 to 50; a far plane of 30
    // would make it 24 to 30.
    shadowFadeStart_ = shadowFadeEnd_ * 0.8f;
    DrawShadows(world, shadow_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }

  glViewport(0, 0, width, height);
  const glm::vec4& background = camera->backgroundColor;
  glClearColor(background.r, background.g, background.b, background.a);
  // glClear obeys the depth mask, so depth writes have to be on before it. The state below is set
  // in full each frame because the shadow pass changes the culling and the depth function.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The camera's mirror (see Camera::viewMatrix) turns outward faces clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0 + shadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowMap_->depthTexture() : 0);

  blended_.clear();
  for (const MeshRenderer* renderer : world.renderers()) {
    const GlMesh* mesh = meshes_.Get(renderer->mesh);
    if (!mesh) continue;
    for (std::size_t i = 0; i < mesh->submeshes().size(); ++i) {
      const Material* material = renderer->MaterialFor(i);
      // A missing material ends this renderer's parts: later submeshes are skipped as well, here
      // and in the shadow pass.
      if (!material) break;
      if (IsBlended(*material)) {
        // The squared length gives the same order without a square root: 5 units away is 25 and
        // sorts ahead of 3 units, 9. It is measured to the renderer's position, so all its
        // submeshes tie and fall back on `order`.
        const glm::vec3 away = renderer->transform().position() - cameraPosition_;
        blended_.push_back({renderer, mesh, i, glm::dot(away, away), blended_.size()});
      } else {
        Draw(*renderer, *mesh, i, *material, world, shadowsOn);
      }
    }
  }
  if (!blended_.empty()) {
    // Far to near; parts of one renderer keep their submesh order. std::sort with the order as
    // tie-break, since std::stable_sort takes a buffer from the heap every frame.
    std::sort(blended_.begin(), blended_.end(), [](const BlendedPart& a, const BlendedPart& b) {
      if (a.distanceSquared != b.distanceSquared) return a.distanceSquared > b.distanceSquared;
      return a.order < b.order;
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through parts are still tested against the opaque depth but write none, so one does not
    // cut away another drawn after it.
    glDepthMask(GL_FALSE);
    // The material is known to exist, as only parts that had one were collected.
    for (const BlendedPart& part : blended_)
      Draw(*part.renderer, *part.mesh, part.submesh, *part.renderer->MaterialFor(part.submesh), world,
           shadowsOn);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  stats_.drawCalls += effects_->Draw(world, *camera, viewProjection_, *textures_);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0 + shadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glUseProgram(0);
  if (frame_ == 1)
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
      Log::Error("Render", "GL error 0x{:x} in the first frame", error);
}

// Fills the shadow map with depth as the light sees it. It leaves culling off and the depth
// function at GL_LESS, which Render sets again afterwards.
void GlRenderer::DrawShadows(const RenderWorld& world, const ShadowProjection& projection) {
  shadowMap_->BeginPass();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Both faces cast, so that open or thin meshes (a ring, a plane) still throw a shadow; the
  // slope-scaled offset keeps lit faces from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(shadowProgram_->id());
  const GlProgram::Uniforms& u = shadowProgram_->uniforms();
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(projection.viewProjection));
  for (const MeshRenderer* renderer : world.renderers()) {
    if (!renderer->castShadows) continue;
    const GlMesh* mesh = meshes_.Get(renderer->mesh);
    if (!mesh) continue;
    // The matrix and vertex array are set at the first part that casts, so a renderer with only
    // see-through parts costs no GL calls, and one with several sets them once.
    bool bound = false;
    for (std::size_t i = 0; i < mesh->submeshes().size(); ++i) {
      const Material* material = renderer->MaterialFor(i);
      if (!material) break;
      if (IsBlended(*material)) continue;  // see-through parts cast nothing
      if (!bound) {
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(renderer->transform().localToWorld()));
        glBindVertexArray(mesh->vertexArray);
        bound = true;
      }
      const SubMesh& part = mesh->submeshes()[i];
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT, IndexOffset(part));
      ++stats_.shadowDrawCalls;
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Sets the values that are the same for every draw of a frame. The program has to be in use
// already, as glUniform calls act on the current one.
void GlRenderer::SetFrameUniforms(GlProgram& program, const RenderWorld& world, bool shadowsOn) {
  program.frameStamp = frame_;
  const GlProgram::Uniforms& u = program.uniforms();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(cameraPosition_));
  glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(world.ambientColor)));
  const glm::vec3 direction = light_ ? light_->direction() : glm::vec3(0, -1, 0);
  // Without a light the colour is black, so the downward direction above is only a valid filler.
  const glm::vec3 color = light_ ? glm::vec3(light_->color) * light_->intensity : glm::vec3(0.0f);
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(direction));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(color));
  glUniform1i(u.mainTexture, mainTextureUnit);
  glUniform1i(u.shadowMap, shadowTextureUnit);
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(shadow_.viewProjection));
  // Strength 0 stands for no shadows; shadow_ and the fade range may then still hold an earlier
  // frame's values.
  glUniform1f(u.shadowStrength, shadowsOn ? light_->shadowStrength : 0.0f);
  // The size of one texel in texture coordinates, 1/2048 for the default map.
  glUniform1f(u.shadowTexel, shadowMap_ ? 1.0f / static_cast<float>(shadowMap_->size()) : 0.0f);
  glUniform1i(u.shadowSoft, shadowsOn && light_->shadows == LightShadows::Soft ? 1 : 0);
  glUniform2f(u.shadowFade, shadowFadeStart_, shadowFadeEnd_);
}

void GlRenderer::Draw(const MeshRenderer& renderer, const GlMesh& mesh, std::size_t submesh,
                      const Material& material, const RenderWorld& world, bool shadowsOn) {
  const SubMesh& part = mesh.submeshes()[submesh];
  if (part.indexCount == 0) return;
  GlProgram& program = *ProgramFor(material.shader());
  glUseProgram(program.id());
  // The stamp makes this happen once per program and frame, however often the draws switch between
  // programs.
  if (program.frameStamp != frame_) SetFrameUniforms(program, world, shadowsOn);
  const GlProgram::Uniforms& u = program.uniforms();
  const glm::mat4& model = renderer.transform().localToWorld();
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a model
  // stretched by 2 along x scales normals by 0.5 there.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(u.color, 1, glm::value_ptr(material.color()));
  // Packed as scale in xy and offset in zw.
  glUniform4f(u.textureTiling, material.mainTextureScale.x, material.mainTextureScale.y,
              material.mainTextureOffset.x, material.mainTextureOffset.y);
  glUniform1i(u.receiveShadows, renderer.receiveShadows ? 1 : 0);
  glActiveTexture(GL_TEXTURE0 + mainTextureUnit);
  glBindTexture(GL_TEXTURE_2D, textures_->Get(material.mainTexture));
  // Brings the index buffer and attribute layout with it, as recorded at upload.
  glBindVertexArray(mesh.vertexArray);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT, IndexOffset(part));
  ++stats_.drawCalls;
  // Three indices to a triangle, so 36 count as 12. The shadow pass and the effects add nothing to
  // this figure.
  stats_.triangles += part.indexCount / 3;
}

}  // namespace whirl
