/*
 * Converts colours both ways by cutting the hue circle into six sectors, each with its own order
 * of largest, middle and smallest channel. The vec4 forms convert the first three parts and pass
 * alpha through.
 */
#include "platform/device/ColorHsv.h"

#include <algorithm>
#include <cmath>

namespace whirl {

glm::vec3 ColorHsv::FromRgb(const glm::vec3& rgb) {
  const float high = std::max({rgb.r, rgb.g, rgb.b});
  const float low = std::min({rgb.r, rgb.g, rgb.b});
  const float chroma = high - low;
  // Black leaves here, before the division by high further down; greys leave on the next line,
  // before the divisions by chroma.
  if (high <= 0.0f) return {0.0f, 0.0f, 0.0f};
  if (chroma <= 0.0f) return {0.0f, 0.0f, high};

  float hue;  // in sixths of the circle
  if (high == rgb.r)
    hue = (rgb.g - rgb.b) / chroma;
  else if (high == rgb.g)
    hue = 2.0f + (rgb.b - rgb.r) / chroma;
  else
    hue = 4.0f + (rgb.r - rgb.g) / chroma;
  hue /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which wraps to
  // 0.917.
  if (hue < 0.0f) hue += 1.0f;
  return {hue, chroma / high, high};
}

glm::vec4 ColorHsv::FromRgb(const glm::vec4& rgba) { return {FromRgb(glm::vec3(rgba)), rgba.a}; }

glm::vec3 ColorHsv::ToRgb(const glm::vec3& hsv) {
  // A NaN hue would make the sector below undefined; red is as good a colour as any.
  float hue = std::isfinite(hsv.x) ? hsv.x - std::floor(hsv.x) : 0.0f;
  const float saturation = std::clamp(hsv.y, 0.0f, 1.0f);
  const float value = std::max(hsv.z, 0.0f);
  if (saturation <= 0.0f) return glm::vec3(value);

  hue *= 6.0f;
  // A tiny negative hue can round up to exactly 1 when wrapped, giving 6 here; the remainder
  // brings it back to sector 0.
  const int sector = static_cast<int>(hue) % 6;
  const float within = hue - static_cast<float>(static_cast<int>(hue));
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * within);
  const float t = value * (1.0f - saturation * (1.0f - within));
  switch (sector) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

glm::vec4 ColorHsv::ToRgb(const glm::vec4& hsva) { return {ToRgb(glm::vec3(hsva)), hsva.a}; }

}  // namespace whirl
