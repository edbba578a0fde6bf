// Draws a render world off the window into a texture of its own, supersampled so that edges are
// smooth: pictures made once and then shown as sprites (the skin icons).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/render/gl/RenderTarget.h"

namespace whirl {

class GlRenderer;
class RenderWorld;

class OffscreenPicture {
 public:
  /// Each picture pixel averages `supersample` x `supersample` drawn ones.
  static constexpr int supersample = 2;

  /// A picture of `width` x `height` pixels; null with the reason in `error` when the driver
  /// refuses the size. Needs a current context.
  static std::unique_ptr<OffscreenPicture> Create(int width, int height, std::string& error);

  /// Draws `world` through its main camera and reads it back: straight alpha, row 0 at the bottom,
  /// Clamp and Bilinear, named `name`. The camera's background alpha becomes the picture's, so a
  /// background of alpha 0 leaves everything but the drawn objects see-through. The framebuffer
  /// and viewport bound before the call are bound again after it.
  std::shared_ptr<Texture> Draw(GlRenderer& renderer, const RenderWorld& world, std::string name);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  OffscreenPicture() = default;

  std::unique_ptr<RenderTarget> target_;  // supersample times the picture's size
  std::vector<std::uint8_t> drawn_;       // read back from the target, reused
  std::vector<glm::vec4> averaged_;       // premultiplied, one per picture pixel, reused
  int width_ = 0;
  int height_ = 0;
};

}  // namespace whirl
