#include "content/models/ArenaLooks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/gtc/constants.hpp>

namespace whirl {

namespace {

constexpr int size = 512;

// A fixed per-pixel grain, a few levels either way, so that large flat areas do not look
// printed. It depends on the pixel only, so it repeats with the texture.
float Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (static_cast<float>(h & 0xFFu) / 255.0f - 0.5f) * (5.0f / 255.0f);
}

// 0 far inside a shape, 1 far outside, a smooth step over about a pixel and a half between.
float Edge(float distanceInPixels) { return glm::smoothstep(-0.75f, 0.75f, distanceInPixels); }

// A texture whose every pixel is `shade(x, y)` in [0, 1] grey (x, y at the pixel's centre,
// in pixels). A template, so that each pattern is inlined into its loop over the pixels.
template <class Shade>
std::shared_ptr<const Texture> Paint(std::string name, Shade shade) {
  Texture texture(size, size);
  texture.name = std::move(name);
  texture.wrap = TextureWrap::Repeat;
  texture.filter = TextureFilter::Trilinear;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float v = std::clamp(
          shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) + Grain(x, y), 0.0f, 1.0f);
      const auto level = static_cast<std::uint8_t>(std::lround(v * 255.0f));
      texture.SetPixel(x, y, {level, level, level, 255});
    }
  return std::make_shared<const Texture>(std::move(texture));
}

// Distance from the texture's middle, in pixels, and the angle around it. Both are the same on
// opposite edges, so centred patterns meet themselves where the texture repeats.
float FromMiddle(float x, float y) { return glm::length(glm::vec2(x, y) - glm::vec2(0.5f * size)); }
float AroundMiddle(float x, float y) { return std::atan2(y - 0.5f * size, x - 0.5f * size); }

float Rings(float x, float y) {
  const float r = FromMiddle(x, y);
  constexpr float band = 32.0f;
  const float inBand = std::fmod(r, band);
  // Wide light bands split by a thin line, every other band a shade darker.
  const float line = 1.0f - Edge(std::abs(inBand - band * 0.5f) - 1.5f);
  const float alternate = static_cast<int>(r / band) % 2 == 0 ? 0.96f : 0.9f;
  const float centre = 1.0f - Edge(r - 24.0f);
  return glm::mix(glm::mix(alternate, 0.76f, line), 0.99f, centre);
}

float Tiles(float x, float y) {
  constexpr float tile = 64.0f;
  const float u = std::fmod(x, tile), v = std::fmod(y, tile);
  const float toGrout = std::min({u, v, tile - u, tile - v});
  const bool odd = (static_cast<int>(x / tile) + static_cast<int>(y / tile)) % 2 == 1;
  const float face = odd ? 0.91f : 0.96f;
  // A soft rise toward each tile's middle, and the grout lines between tiles.
  const float rise = 0.03f * std::min(toGrout / 12.0f, 1.0f);
  return glm::mix(0.74f, face + rise, Edge(toGrout - 2.0f));
}

// Hexagons of a lattice that repeats 7 times across and 4 times up the texture (nearly
// regular: 73 by 128 pixels), so it tiles exactly.
float Hexagons(float x, float y) {
  constexpr float across = size / 7.0f, up = size / 4.0f;
  const glm::vec2 p(x, y);
  glm::vec2 nearest(0.0f), second(0.0f);
  float d1 = 1e9f, d2 = 1e9f;
  const int ci = static_cast<int>(x / across), cj = static_cast<int>(y / up);
  for (int j = cj - 1; j <= cj + 1; ++j)
    for (int i = ci - 1; i <= ci + 1; ++i)
      for (const glm::vec2 offset : {glm::vec2(0.0f), glm::vec2(0.5f)}) {
        const glm::vec2 c((static_cast<float>(i) + offset.x) * across,
                          (static_cast<float>(j) + offset.y) * up);
        const float d = glm::length(p - c);
        if (d < d1) {
          d2 = d1;
          second = nearest;
          d1 = d;
          nearest = c;
        } else if (d < d2) {
          d2 = d;
          second = c;
        }
      }
  // Distance to the line halfway between the two nearest centres: the hexagon's edge.
  const float toEdge = (d2 * d2 - d1 * d1) / (2.0f * glm::length(second - nearest));
  // Each cell its own shade, from its centre's place in the repeating lattice.
  const int key = (static_cast<int>(std::lround(nearest.x / (0.5f * across))) % 14 + 14) % 14 * 31 +
                  (static_cast<int>(std::lround(nearest.y / (0.5f * up))) % 8 + 8) % 8 * 17;
  const float face = 0.9f + 0.07f * static_cast<float>(key % 5) / 4.0f;
  return glm::mix(0.75f, face, Edge(toEdge - 2.0f));
}

float Rays(float x, float y) {
  // cos(n·angle) with n even is the same at mirrored angles, so opposite edges match.
  constexpr float rays = 24.0f;
  const float r = FromMiddle(x, y);
  const float wave = std::cos(rays * AroundMiddle(x, y));
  const float ray = glm::smoothstep(-0.15f, 0.15f, wave);
  const float centre = 1.0f - Edge(r - 40.0f);
  const float ring = 1.0f - Edge(std::abs(r - 46.0f) - 2.0f);
  return glm::mix(glm::mix(glm::mix(0.88f, 0.97f, ray), 0.99f, centre), 0.78f, ring);
}

float Dots(float x, float y) {
  // Staggered rows of dots, 8 rows of 8, every other row shifted half a step.
  constexpr float step = size / 8.0f;
  const int row = static_cast<int>(y / step);
  const float shift = row % 2 == 0 ? 0.0f : 0.5f * step;
  const float u = std::fmod(x + shift, step) - 0.5f * step, v = std::fmod(y, step) - 0.5f * step;
  const float d = glm::length(glm::vec2(u, v));
  const float dot = 1.0f - Edge(d - 16.0f);
  const float halo = 1.0f - Edge(std::abs(d - 22.0f) - 1.5f);
  return glm::mix(glm::mix(0.96f, 0.84f, dot), 0.86f, halo);
}

}  // namespace

std::shared_ptr<const Texture> PaintFloorTexture(std::size_t index) {
  // Each pattern in a lambda of its own: a function pointer would be called per pixel.
  switch (index) {
    case 0:
      return Paint("FloorRings", [](float x, float y) { return Rings(x, y); });
    case 1:
      return Paint("FloorTiles", [](float x, float y) { return Tiles(x, y); });
    case 2:
      return Paint("FloorHexagons", [](float x, float y) { return Hexagons(x, y); });
    case 3:
      return Paint("FloorRays", [](float x, float y) { return Rays(x, y); });
    default:
      return Paint("FloorDots", [](float x, float y) { return Dots(x, y); });
  }
}

std::vector<std::shared_ptr<const Texture>> BuildFloorTextures() {
  std::vector<std::shared_ptr<const Texture>> textures;
  for (std::size_t i = 0; i < floorTextureCount; ++i) textures.push_back(PaintFloorTexture(i));
  return textures;
}

std::vector<glm::vec4> FloorColors() {
  return {
      {0.56f, 0.8f, 0.96f, 1.0f},   // sky
      {0.99f, 0.74f, 0.56f, 1.0f},  // peach
      {0.76f, 0.67f, 0.96f, 1.0f},  // lavender
      {0.6f, 0.9f, 0.7f, 1.0f},     // mint
      {1.0f, 0.86f, 0.46f, 1.0f},   // sunflower
      {0.96f, 0.63f, 0.76f, 1.0f},  // rose
      {0.56f, 0.89f, 0.88f, 1.0f},  // aqua
  };
}

}  // namespace whirl
