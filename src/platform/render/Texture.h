// A CPU RGBA8 image that materials sample, made in code (checker, radial gradient, solid). Row 0
// is the bottom of the image (v = 0), as GL expects. The GL layer re-uploads it when its version
// moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
 public:
  /// A width x height image filled with `fill`; sizes below 1 become 1.
  Texture(int width, int height, const glm::u8vec4& fill = glm::u8vec4(255));

  /// `cells` x `cells` squares alternating between `a` (bottom-left) and `b`.
  static Texture Checker(int size, int cells, const glm::u8vec4& a, const glm::u8vec4& b);
  /// A disc that blends from `centre` in the middle to `edge` at the rim and beyond.
  static Texture Radial(int size, const glm::u8vec4& centre, const glm::u8vec4& edge);

  std::string name;
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Trilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Tightly packed RGBA rows, bottom row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// Coordinates outside the image read transparent black and write nothing.
  glm::u8vec4 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const glm::u8vec4& color);

  unsigned long long version() const { return version_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  unsigned long long version_ = 0;
};

}  // namespace whirl
