/*
 * Checks the generated floor textures and tints by measurement, not against stored pictures.
 * Pixels are read back as grey levels from 0 to 1, then reduced to means and extremes that are
 * held to limits. Each test builds its own textures, so none depends on another having run.
 */
#include "content/models/ArenaLooks.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace whirl {
namespace {

// Red alone gives the level, which holds only while the three channels are equal; the first test
// asserts that for every pixel.
float Grey(const Texture& t, int x, int y) { return static_cast<float>(t.GetPixel(x, y).r) / 255.0f; }

// Mean difference between pixel columns (or rows) `a` and `b`.
float Difference(const Texture& t, int a, int b, bool columns) {
  float sum = 0.0f;
  // A column is as long as the texture is high, so comparing columns walks the height, and
  // comparing rows the width.
  const int n = columns ? t.height() : t.width();
  for (int i = 0; i < n; ++i)
    sum += columns ? std::abs(Grey(t, a, i) - Grey(t, b, i)) : std::abs(Grey(t, i, a) - Grey(t, i, b));
  return sum / static_cast<float>(n);
}

TEST(ArenaLooks, FloorTexturesAreLightSquareRgbaPatternsAColourCanTint) {
  const auto textures = BuildFloorTextures();
  ASSERT_EQ(textures.size(), floorTextureCount) << "as many as a headless arena keeps places for";
  for (const auto& texture : textures) {
    SCOPED_TRACE(texture->name);
    EXPECT_TRUE(texture->width() == 512 || texture->width() == 256);
    EXPECT_EQ(texture->height(), texture->width());
    EXPECT_EQ(texture->pixels().size(), static_cast<std::size_t>(texture->width() * texture->height() * 4));
    EXPECT_EQ(texture->wrap, TextureWrap::Repeat);
    // The extremes start at the opposite ends of the range, so the first pixel read can replace
    // both.
    float sum = 0.0f, darkest = 1.0f, lightest = 0.0f;
    for (int y = 0; y < texture->height(); ++y)
      for (int x = 0; x < texture->width(); ++x) {
        const glm::u8vec4 p = texture->GetPixel(x, y);
        ASSERT_TRUE(p.r == p.g && p.g == p.b && p.a == 255)
            << "grey and opaque, so the tint decides the colour";
        const float v = Grey(*texture, x, y);
        sum += v;
        darkest = std::min(darkest, v);
        lightest = std::max(lightest, v);
      }
    EXPECT_GT(sum / static_cast<float>(texture->width() * texture->height()), 0.8f) << "mostly light";
    EXPECT_GT(darkest, 0.6f);
    // On the 0 to 255 scale this needs a spread of at least 31 steps.
    EXPECT_GT(lightest - darkest, 0.12f) << "a pattern, not a flat grey";
  }
}

// Where the texture repeats, its last column meets its first: the jump there is no larger than
// between neighbours inside it, so no seam shows.
TEST(ArenaLooks, FloorTexturesRepeatWithoutASeam) {
  for (const auto& texture : BuildFloorTextures()) {
    const int last = texture->width() - 1;
    for (bool columns : {true, false}) {
      // The middle pair serves as the yardstick: columns 255 and 256 when the width is 512.
      const float inside = Difference(*texture, last / 2, last / 2 + 1, columns);
      // The fixed 0.02, about 5 steps of 255, leaves some room even where the middle pair is
      // identical and `inside` is 0.
      EXPECT_LE(Difference(*texture, last, 0, columns), inside * 2.0f + 0.02f) << texture->name;
    }
  }
}

TEST(ArenaLooks, FloorTexturesDifferAndTheTintsAreOpaqueAndDistinct) {
  const auto textures = BuildFloorTextures();
  for (std::size_t a = 0; a < textures.size(); ++a)
    for (std::size_t b = a + 1; b < textures.size(); ++b) {
      float sum = 0.0f;
      for (int y = 0; y < 512; y += 4)
        for (int x = 0; x < 512; x += 4) sum += std::abs(Grey(*textures[a], x, y) - Grey(*textures[b], x, y));
      EXPECT_GT(sum / (128.0f * 128.0f), 0.02f) << textures[a]->name << " and " << textures[b]->name;
    }
  const auto colors = FloorColors();
  ASSERT_GE(colors.size(), 6u);
  for (std::size_t a = 0; a < colors.size(); ++a) {
    EXPECT_EQ(colors[a].a, 1.0f);
    // White sums to 3, so the channels must average above one half.
    EXPECT_GT(colors[a].r + colors[a].g + colors[a].b, 1.5f) << "a soft tint keeps the floor light";
    for (std::size_t b = a + 1; b < colors.size(); ++b)
      EXPECT_GT(glm::length(glm::vec3(colors[a] - colors[b])), 0.1f) << a << " and " << b;
  }
}

}  // namespace
}  // namespace whirl
