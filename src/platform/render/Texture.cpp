/*
 * Builds and edits an image held as one flat byte array, four bytes a pixel and row after row. The
 * two pattern makers start from a solid image and repaint it through SetPixel, whose version count
 * marks changed contents.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace whirl {

Texture::Texture(int width, int height, const glm::u8vec4& fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (std::size_t i = 0; i < pixels_.size(); i += 4)
    for (int c = 0; c < 4; ++c) pixels_[i + static_cast<std::size_t>(c)] = fill[c];
}

Texture Texture::Checker(int size, int cells, const glm::u8vec4& a, const glm::u8vec4& b) {
  Texture texture(size, size, a);
  texture.name = "Checker";
  // Bounded by the real width, which the constructor may have raised to 1, so each square is at
  // least one pixel wide.
  cells = std::clamp(cells, 1, texture.width_);
  for (int y = 0; y < texture.height_; ++y)
    for (int x = 0; x < texture.width_; ++x) {
      // Integer division spreads an uneven split: 8 pixels in 3 cells give widths of 3, 3 and 2.
      const int cx = x * cells / texture.width_, cy = y * cells / texture.height_;
      if ((cx + cy) % 2 == 1) texture.SetPixel(x, y, b);
    }
  // SetPixel counted every repainted pixel; a finished pattern starts at 0 like a solid image.
  texture.version_ = 0;
  return texture;
}

Texture Texture::Radial(int size, const glm::u8vec4& centre, const glm::u8vec4& edge) {
  Texture texture(size, size, edge);
  texture.name = "Radial";
  texture.wrap = TextureWrap::Clamp;
  const glm::vec4 inner(centre), outer(edge);
  const float half = static_cast<float>(texture.width_) * 0.5f;
  for (int y = 0; y < texture.height_; ++y)
    for (int x = 0; x < texture.width_; ++x) {
      // The half pixel samples at pixel centres, which keeps the disc symmetric: at size 4,
      // columns 0 and 3 give -0.75 and 0.75.
      const glm::vec2 d((static_cast<float>(x) + 0.5f - half) / half,
                        (static_cast<float>(y) + 0.5f - half) / half);
      const float t = std::min(glm::length(d), 1.0f);
      texture.SetPixel(x, y, glm::u8vec4(glm::round(glm::mix(inner, outer, t))));
    }
  texture.version_ = 0;
  return texture;
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, const glm::u8vec4& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  for (int c = 0; c < 4; ++c) pixels_[i + static_cast<std::size_t>(c)] = color[c];
  ++version_;
}

}  // namespace whirl
