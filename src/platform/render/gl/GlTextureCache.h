// GPU copies of textures, made on first use and remade when the texture's version moves, plus
// the white texture that stands in for a material without one.
#pragma once

#include <memory>

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"
#include "platform/render/gl/GlCache.h"

namespace whirl {

class GlTextureCache {
 public:
  /// Needs a current context (it makes the white texture).
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// The GL texture of `texture`, or the white one when it is null.
  GLuint Get(const std::shared_ptr<const Texture>& texture);
  /// Frees the GL textures of textures that have been destroyed.
  void Collect() { cache_.Collect(); }

 private:
  struct FreeTexture {
    void operator()(GLuint& id) const;
  };
  static void Upload(const Texture& texture, GLuint id);

  GlCache<Texture, GLuint, FreeTexture> cache_;
  GLuint white_ = 0;
};

}  // namespace whirl
