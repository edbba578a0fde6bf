/*
 * Uploads textures to GL and hands out their names, with a 1x1 texture ready for a null request.
 * Get leaves it to the cache when to upload and supplies only the upload step, which the
 * constructor uses too.
 */
#include "platform/render/gl/GlTextureCache.h"

namespace whirl {

GlTextureCache::GlTextureCache() {
  glGenTextures(1, &white_);
  Texture white(1, 1);
  white.filter = TextureFilter::Point;
  Upload(white, white_);
}

GlTextureCache::~GlTextureCache() { glDeleteTextures(1, &white_); }

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return white_;
  return cache_.Get(texture, [](const Texture& source, GLuint& id) {
    // A texture that is remade keeps its name; only its storage and parameters are replaced.
    if (!id) glGenTextures(1, &id);
    Upload(source, id);
  });
}

void GlTextureCache::FreeTexture::operator()(GLuint& id) const {
  glDeleteTextures(1, &id);
  id = 0;
}

void GlTextureCache::Upload(const Texture& texture, GLuint id) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
  if (texture.filter == TextureFilter::Bilinear) minFilter = magFilter = GL_LINEAR;
  if (texture.filter == TextureFilter::Trilinear) {
    // Built from the level just uploaded. Without mipmaps, the mipmap filter below would make the
    // texture incomplete, and it would sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    minFilter = GL_LINEAR_MIPMAP_LINEAR;
    magFilter = GL_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  // Leaves the active unit empty, so a caller has to bind the name after Get returns.
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace whirl
