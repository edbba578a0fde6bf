/*
 * Creates a depth-only framebuffer around one texture and prepares it for each shadow pass. Create
 * binds the earlier framebuffer again, but BeginPass changes framebuffer, viewport and depth mask
 * and restores none of them.
 */
#include "platform/render/gl/ShadowMap.h"

namespace whirl {

std::unique_ptr<ShadowMap> ShadowMap::Create(int size, std::string& error) {
  std::unique_ptr<ShadowMap> map(new ShadowMap());
  map->size_ = size;
  glGenTextures(1, &map->texture_);
  glBindTexture(GL_TEXTURE_2D, map->texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  // Linear filtering of a compared depth texture gives a 2x2 blend of the tests for free.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the result of a test instead of a depth: with 0.5 stored, a reference of 0.4
  // passes as 1 and 0.6 fails as 0. If three of four equally weighted texels pass, the blend is
  // 0.75.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &map->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->texture_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour writes and reads are switched off for this
  // framebuffer.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "shadow framebuffer incomplete (status " + std::to_string(status) + ")";
    // Returning drops map, whose destructor deletes the texture and framebuffer.
    return nullptr;
  }
  return map;
}

ShadowMap::~ShadowMap() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::BeginPass() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask; with it off the old depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace whirl
