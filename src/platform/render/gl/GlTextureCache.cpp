#include "platform/render/gl/GlTextureCache.h"

namespace whirl {

GlTextureCache::GlTextureCache() {
  glGenTextures(1, &white_);
  Texture white(1, 1);
  white.filter = TextureFilter::Point;
  Upload(white, white_);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return white_;
  auto found = entries_.find(texture.get());
  if (found == entries_.end()) {
    found = entries_.emplace(texture.get(), Entry{}).first;
    glGenTextures(1, &found->second.id);
  } else if (found->second.owner.lock() == texture && found->second.version == texture->version()) {
    return found->second.id;
  }
  Entry& entry = found->second;
  entry.owner = texture;
  entry.version = texture->version();
  Upload(*texture, entry.id);
  return entry.id;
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
    glGenerateMipmap(GL_TEXTURE_2D);
    minFilter = GL_LINEAR_MIPMAP_LINEAR;
    magFilter = GL_LINEAR;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlTextureCache::Collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace whirl
