// The depth texture a directional light's shadow is drawn into, and the framebuffer that
// targets it. The lit shader samples it with hardware depth comparison.
#pragma once

#include <memory>
#include <string>

#include <GLES3/gl3.h>

namespace whirl {

class ShadowMap {
 public:
  /// A square map of `size` texels; null with the reason in `error` when the driver refuses it.
  static std::unique_ptr<ShadowMap> Create(int size, std::string& error);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Binds the map as the target and clears it; the caller restores its own framebuffer.
  void BeginPass() const;
  GLuint depthTexture() const { return texture_; }
  int size() const { return size_; }

 private:
  ShadowMap() = default;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

}  // namespace whirl
