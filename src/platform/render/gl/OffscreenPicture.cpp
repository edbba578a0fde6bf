/*
 * Renders a world at a multiple of the wanted size, reads it back and reduces it to a texture with
 * smooth edges. Draw works through two buffers kept between calls: drawn_ holds the raw bytes, and
 * averaged_ holds one premultiplied colour in 0..1 for each final pixel. A last pass divides the
 * alpha out again, since the texture stores straight colour.
 */
#include "platform/render/gl/OffscreenPicture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/gl/GlRenderer.h"

namespace whirl {

std::unique_ptr<OffscreenPicture> OffscreenPicture::Create(int width, int height, std::string& error) {
  std::unique_ptr<OffscreenPicture> picture(new OffscreenPicture());
  // A width or height of zero or less becomes 1 instead of asking for an empty target.
  picture->width_ = std::max(width, 1);
  picture->height_ = std::max(height, 1);
  picture->target_ =
      RenderTarget::Create(picture->width_ * supersample, picture->height_ * supersample, error);
  if (!picture->target_) return nullptr;
  return picture;
}

std::shared_ptr<Texture> OffscreenPicture::Draw(GlRenderer& renderer, const RenderWorld& world,
                                                std::string name) {
  // Render draws into the bound framebuffer and sets the viewport, so the caller's own are saved
  // here and put back after the read.
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);

  const int drawnWidth = target_->width(), drawnHeight = target_->height();
  target_->Bind();
  renderer.Render(world, drawnWidth, drawnHeight);
  drawn_.resize(static_cast<std::size_t>(drawnWidth) * static_cast<std::size_t>(drawnHeight) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Both GL and Texture keep the bottom row first.
  glReadPixels(0, 0, drawnWidth, drawnHeight, GL_RGBA, GL_UNSIGNED_BYTE, drawn_.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  // Averaged premultiplied: a straight average would pull the background's colour into the edges.
  averaged_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), glm::vec4(0.0f));
  // Turns a sum over all samples of a pixel, each in 0..255, into a mean in 0..1.
  constexpr float share = 1.0f / (255.0f * supersample * supersample);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      glm::vec4 sum(0.0f);
      for (int dy = 0; dy < supersample; ++dy)
        for (int dx = 0; dx < supersample; ++dx) {
          const std::size_t at =
              (static_cast<std::size_t>(y * supersample + dy) * static_cast<std::size_t>(drawnWidth) +
               static_cast<std::size_t>(x * supersample + dx)) *
              4;
          const float alpha = drawn_[at + 3] / 255.0f;
          // Colour is weighted by alpha, alpha itself is not. With a supersample of 2, one opaque
          // red sample and three clear ones sum to (255, 0, 0, 255); times 1/1020 that is (0.25,
          // 0, 0, 0.25), which the last pass turns back into full red at alpha 0.25.
          sum +=
              glm::vec4(drawn_[at] * alpha, drawn_[at + 1] * alpha, drawn_[at + 2] * alpha, drawn_[at + 3]);
        }
      averaged_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = sum * share;
    }

  auto texture = std::make_shared<Texture>(width_, height_, glm::u8vec4(0));
  texture->name = std::move(name);
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  constexpr float seen = 0.5f / 255.0f;  // less alpha than this stores as 0
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      glm::vec4 colour = averaged_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                   static_cast<std::size_t>(x)];
      if (colour.a < seen) {
        // A clear pixel takes its neighbours' colour, so that bilinear filtering at the picture's
        // edge blends toward the object's colour rather than toward black.
        glm::vec4 around(0.0f);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            // Read from averaged_ and not from the texture, so a filled-in colour does not spread
            // further and the scan order does not matter.
            around += averaged_[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(nx)];
          }
        // Summed premultiplied colour over summed alpha weights each neighbour by its own alpha.
        // With next to no alpha around, the pixel stays black.
        const glm::vec3 rgb = around.a >= seen ? glm::vec3(around) / around.a : glm::vec3(0.0f);
        texture->SetPixel(x, y, glm::u8vec4(glm::vec4(glm::clamp(rgb, 0.0f, 1.0f), 0.0f) * 255.0f + 0.5f));
        continue;
      }
      const glm::vec4 straight(glm::vec3(colour) / colour.a, colour.a);
      // Adding 0.5 rounds where the cast would truncate: an alpha of 0.25 gives 63.75 + 0.5 and is
      // stored as 64, and 1 gives 255.5, stored as 255.
      texture->SetPixel(x, y, glm::u8vec4(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  return texture;
}

}  // namespace whirl
