/*
 * Paints the particle dot pixel by pixel: the colour stays white throughout and only the alpha
 * falls with distance from the centre, which is what fades the edge.
 */
#include "content/ParticleSprite.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace whirl {

std::shared_ptr<const Texture> MakeParticleSprite(int size) {
  auto sprite = std::make_shared<Texture>(size, size, glm::u8vec4(255, 255, 255, 0));
  sprite->name = "ParticleSprite";
  sprite->wrap = TextureWrap::Clamp;
  const float half = 0.5f * static_cast<float>(sprite->width());
  for (int y = 0; y < sprite->height(); ++y)
    for (int x = 0; x < sprite->width(); ++x) {
      const float r =
          glm::length(glm::vec2(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half)) /
          half;
      // A solid core that reads as a round dot even when small, in a faint glow.
      const float core = 1.0f - glm::smoothstep(0.5f, 0.8f, r);
      // Past r = 0.8 only the glow is left: there it is about 0.106, an alpha of 27, and it
      // reaches 0 at r = 1, so the corners stay clear.
      const float glow = 0.3f * (1.0f - glm::smoothstep(0.5f, 1.0f, r));
      const float alpha = std::clamp(std::max(core, glow), 0.0f, 1.0f);
      sprite->SetPixel(x, y,
                       glm::u8vec4(255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))));
    }
  return sprite;
}

}  // namespace whirl
