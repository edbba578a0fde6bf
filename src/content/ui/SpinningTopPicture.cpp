#include "content/ui/SpinningTopPicture.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace whirl {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = std::numbers::pi_v<float>;

// The top's shape, in fractions of the picture (y up): the widest circle (the shoulder) under the
// crown, both seen from a little above as ellipses flattened by `tilt`, the body narrowing to
// its tip, and the handle standing on the crown.
constexpr float centre = 0.5f;
constexpr float radius = 0.37f;
constexpr float tilt = 0.3f;
constexpr float shoulderY = 0.46f, crownY = 0.54f, tipY = 0.1f;
constexpr float handleRadius = 0.055f, handleTopY = 0.78f;
constexpr float outline = 0.014f;

// A twelfth of a turn between stripes (and between notches and spokes): two of them, a colour
// and the other, make the repeat.
constexpr float stripe = spinningTopRepeat / 2.0f;

// The palette's colours (scene.json) and the screens' ink.
const vec3 red(1.0f, 0.302f, 0.369f), cream(1.0f, 0.96f, 0.88f);
const vec3 gold(1.0f, 0.851f, 0.239f), darkGold(0.8f, 0.52f, 0.1f);
const vec3 blue(0.302f, 0.588f, 1.0f), lightBlue(0.6f, 0.78f, 1.0f);
const vec3 purple(0.608f, 0.365f, 0.898f), lilac(0.8f, 0.66f, 1.0f);
const vec3 tipGrey(0.24f, 0.24f, 0.26f), ink(0.07f, 0.08f, 0.2f);

/// The body's half width at height `y`, a point at the tip rounding out to the shoulder, and how
/// fast it grows there (`slope`).
float BodyRadius(float y, float& slope) {
  constexpr float span = shoulderY - tipY;
  const float t = std::clamp((y - tipY) / span, 0.0f, 1.0f);
  slope = radius * 2.0f * (1.0f - t) / span;
  return radius * t * (2.0f - t);
}

/// Signed distance (negative inside) to the ellipse at `c` with half axes `half`, near its edge.
float Ellipse(vec2 p, vec2 c, vec2 half) {
  const vec2 d = p - c;
  const vec2 u = d / half;
  const float length = std::max(glm::length(u), 1e-6f);
  const vec2 gradient = d / (half * half) / length;
  return (length - 1.0f) / std::max(glm::length(gradient), 1e-6f);
}

/// How far below the front arc of the ellipse of half width `half` at height `y` the point lies
/// (negative above it), for |dx| within the half width.
float BelowFrontArc(vec2 p, float y, float half) {
  const float dx = std::min(std::abs(p.x - centre) / half, 1.0f);
  return (y - half * tilt * std::sqrt(1.0f - dx * dx)) - p.y;
}

/// How far inside its band of a periodic pattern `turn` lies, in units of `period`: 0 on an edge,
/// 0.5 in the middle of a band. `odd` says which of the two alternating bands it is in.
float InsideBand(float turn, float period, bool& odd) {
  const float at = turn / period;
  const float whole = std::floor(at);
  odd = static_cast<long long>(whole) % 2 != 0;
  const float part = at - whole;
  return std::min(part, 1.0f - part);
}

/// Composites layers front over back, premultiplied.
struct Pixel {
  vec4 colour{0.0f};
  /// Lays `rgb` over what is there, covering `cover` (0 to 1) of the pixel.
  void Over(const vec3& rgb, float cover) {
    cover = std::clamp(cover, 0.0f, 1.0f);
    colour = vec4(rgb * cover, cover) + colour * (1.0f - cover);
  }
};

}  // namespace

Texture PaintSpinningTop(int size, float phase) {
  Texture picture(size, size, glm::u8vec4(255, 255, 255, 0));
  picture.name = "spinning_top";
  picture.wrap = TextureWrap::Clamp;
  picture.filter = TextureFilter::Bilinear;
  const float pixels = static_cast<float>(size);
  // Coverage of a shape from its signed distance (in picture fractions): a one-pixel ramp.
  const auto cover = [pixels](float distance) { return std::clamp(0.5f - distance * pixels, 0.0f, 1.0f); };
  // A blend between two bands whose edge lies `inside` (picture fractions) away: crisp but smooth.
  const auto edge = [pixels](float inside) { return std::clamp(0.5f + inside * pixels, 0.0f, 1.0f); };

  for (int row = 0; row < size; ++row)
    for (int column = 0; column < size; ++column) {
      const vec2 p((static_cast<float>(column) + 0.5f) / pixels, (static_cast<float>(row) + 0.5f) / pixels);
      const float dx = p.x - centre;
      // Clear outside the top; above the crown only the handle stands.
      const bool overCrown = p.y > crownY + radius * tilt + 2.0f * outline;
      if (std::abs(dx) > radius + 2.0f * outline || p.y < 0.01f || p.y > handleTopY + 0.04f ||
          (overCrown && std::abs(dx) > handleRadius + 2.0f * outline))
        continue;
      Pixel out;

      // The shadow on the ground under the tip, soft.
      const float ground = Ellipse(p, {centre, tipY - 0.02f}, {0.24f, 0.045f});
      out.Over(ink, 0.3f * std::clamp(0.5f - ground / 0.05f, 0.0f, 1.0f));

      // The parts' shapes, each a signed distance.
      const float tip = Ellipse(p, {centre, tipY + 0.005f}, {0.035f, 0.045f});
      float slope = 0.0f;
      const float bodyRadius = BodyRadius(p.y, slope);
      const float side = (std::abs(dx) - bodyRadius) / std::sqrt(1.0f + slope * slope);
      const float body = std::min(std::max({side, tipY - p.y, p.y - shoulderY}),
                                  Ellipse(p, {centre, shoulderY}, {radius, radius * tilt}));
      const float band = std::max({std::abs(dx) - radius, BelowFrontArc(p, shoulderY, radius), p.y - crownY});
      const float crown = Ellipse(p, {centre, crownY}, {radius, radius * tilt});
      const float handle = std::min(std::max({std::abs(dx) - handleRadius, crownY - p.y, p.y - handleTopY}),
                                    Ellipse(p, {centre, handleTopY}, {handleRadius, handleRadius * tilt}));
      const float whole = std::min({tip, body, band, crown, handle});

      // A dark rim around the whole top, so that it reads over any backdrop.
      out.Over(ink, cover(whole - outline));
      out.Over(tipGrey, cover(tip));

      if (body < 1.0f / pixels) {
        // A stripe's edge runs down the body at one longitude; the light comes from the upper left.
        const float sine = std::clamp(dx / std::max(bodyRadius, 1e-4f), -1.0f, 1.0f);
        const float longitude = std::asin(sine);
        bool odd = false;
        const float inside = InsideBand(longitude + phase + pi, stripe, odd);
        const float across = inside * stripe * bodyRadius * std::cos(longitude);  // picture fractions
        const float mix = edge(across);
        const vec3 paint = odd ? glm::mix(cream, red, mix) : glm::mix(red, cream, mix);
        const float height = std::clamp((p.y - tipY) / (shoulderY - tipY), 0.0f, 1.0f);
        const float light = (0.62f + 0.38f * std::cos(longitude + 0.55f)) * (0.78f + 0.22f * height);
        out.Over(paint * light, cover(body));
      }

      if (band < 1.0f / pixels) {
        const float longitude = std::asin(std::clamp(dx / radius, -1.0f, 1.0f));
        bool odd = false;
        const float inside = InsideBand(longitude + phase + pi, stripe, odd);
        const float notch = 1.0f - edge(inside * stripe * radius * std::cos(longitude) - 0.012f);
        const float light = 0.7f + 0.3f * std::cos(longitude + 0.55f);
        out.Over(glm::mix(gold, darkGold, notch) * light, cover(band));
      }

      if (crown < 1.0f / pixels) {
        // Spokes on the crown, turning with the top, seen flattened like the crown.
        const vec2 flat(dx / radius, (p.y - crownY) / (radius * tilt));
        const float reach = glm::length(flat);
        bool odd = false;
        const float inside = InsideBand(std::atan2(flat.y, flat.x) + phase, stripe, odd);
        const float mix = edge(inside * stripe * reach * radius * tilt);
        const vec3 paint = odd ? glm::mix(lightBlue, blue, mix) : glm::mix(blue, lightBlue, mix);
        // Brighter to the back, where the crown faces the light.
        const float light = 0.82f + 0.18f * std::clamp(flat.y, -1.0f, 1.0f);
        out.Over(paint * light, cover(crown));
        out.Over(ink, 0.35f * cover(std::abs(crown + 0.02f) - 0.006f));  // the crown's inner groove
      }

      if (handle < 1.0f / pixels) {
        const float longitude = std::asin(std::clamp(dx / handleRadius, -1.0f, 1.0f));
        const float light = 0.6f + 0.4f * std::cos(longitude + 0.55f);
        out.Over(purple * light, cover(handle));
        const float cap = Ellipse(p, {centre, handleTopY}, {handleRadius, handleRadius * tilt});
        out.Over(lilac, cover(cap + 0.004f));
      }

      const vec4 straight = out.colour.a > 0.0f ? vec4(vec3(out.colour) / out.colour.a, out.colour.a)
                                                : vec4(1.0f, 1.0f, 1.0f, 0.0f);
      picture.SetPixel(column, row, glm::u8vec4(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  return picture;
}

}  // namespace whirl
