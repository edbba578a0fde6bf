#include "content/ui/ScreenSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/render/Texture.h"
#include "platform/ui/SpriteLibrary.h"

namespace whirl {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int size = SpriteLibrary::spriteSize;

// Signed distances in texture pixels, negative inside, so every edge gets the same soft pixel.
float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// A rounded box whose `half` already includes the rounding, so a larger radius does not make it
// grow; the radius must not exceed the smaller half. For half {46, 6} and radius 3, the centre
// gives q = (-43, -3) and a distance of -3 - 3 = -6, the way to the nearest edge.
float Box(vec2 p, vec2 c, vec2 half, float radius) {
  const vec2 q = glm::abs(p - c) - half + vec2(radius);
  return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
/// A stroke of `width` from a to b with round ends.
float Stroke(vec2 p, vec2 a, vec2 b, float width) {
  const vec2 ab = b - a;
  // How far along the segment the nearest point lies, held to 0..1 so that the distance beyond an
  // end is measured from that end, which rounds it. The points a and b must differ, or this
  // divides zero by zero.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - a - ab * t) - 0.5f * width;
}

// One shape in one flat colour. The colour is given with straight alpha; Paint does the
// multiplying.
struct Layer {
  std::function<float(vec2)> distance;
  vec4 colour;
};

Sprite Paint(std::string name, const std::vector<Layer>& layers) {
  auto texture = std::make_shared<Texture>(size, size, glm::u8vec4(255, 255, 255, 0));
  texture->name = name;
  // Without clamping, bilinear filtering at the border would mix in pixels from the opposite side.
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples the middle of the pixel, hence the half.
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      vec4 out(0.0f);  // premultiplied while compositing
      for (const Layer& layer : layers) {
        // Turns distance into coverage over one pixel: -0.5 or less is full, 0 on the outline is
        // half, 0.5 or more is none. This holds only while the functions return true pixel
        // distances; a scaled one would blur or harden its edge.
        const float cover = std::clamp(0.5f - layer.distance(p), 0.0f, 1.0f) * layer.colour.a;
        // The usual "over" blend with premultiplied colours. The heart's highlight has alpha 0.9,
        // so inside it a tenth of the red below still shows through.
        out = vec4(glm::vec3(layer.colour) * cover, cover) + out * (1.0f - cover);
      }
      // Goes back to straight alpha for storage. Pixels nothing covers would divide by zero, so
      // they become transparent white, which also keeps filtering from pulling black into the
      // edges.
      const vec4 straight = out.a > 0.0f ? vec4(glm::vec3(out) / out.a, out.a) : vec4(1.0f, 1.0f, 1.0f, 0.0f);
      // The added half rounds to the nearest byte, as the conversion cuts off the fraction: 0.5
      // becomes 128.
      texture->SetPixel(x, y, glm::u8vec4(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  return Sprite{std::move(name), std::move(texture), vec4(0.0f)};
}

// Separate from the colours in ScreenStyle.h, whose gold differs slightly; a change there does not
// reach these pictures.
const vec4 cream(1.0f, 0.96f, 0.88f, 1.0f), gold(1.0f, 0.8f, 0.2f, 1.0f), darkGold(0.8f, 0.52f, 0.1f, 1.0f);

Sprite Palette() {
  const vec2 c(64.0f);
  return Paint("palette", {{[c](vec2 p) {
                              // A round board with a thumb hole bitten out of its lower right.
                              return std::max(Circle(p, c, 58.0f), -Circle(p, {88, 40}, 14.0f));
                            },
                            cream},
                           {[](vec2 p) {
                              return Circle(p, {40, 82}, 13.0f);
                            },
                            {0.95f, 0.25f, 0.3f, 1.0f}},
                           {[](vec2 p) {
                              return Circle(p, {74, 94}, 13.0f);
                            },
                            {1.0f, 0.8f, 0.15f, 1.0f}},
                           {[](vec2 p) {
                              return Circle(p, {98, 68}, 12.0f);
                            },
                            {0.3f, 0.8f, 0.35f, 1.0f}},
                           {[](vec2 p) {
                              return Circle(p, {36, 48}, 13.0f);
                            },
                            {0.25f, 0.55f, 1.0f, 1.0f}}});
}

Sprite Trophy() {
  return Paint("trophy", {{[](vec2 p) {
                             // Handles: rings out from the bowl's sides, their inner parts behind it, so
                             // that a loop with its hole shows on each side.
                             const float left = std::abs(Circle(p, {25, 92}, 14.5f)) - 4.5f;
                             const float right = std::abs(Circle(p, {103, 92}, 14.5f)) - 4.5f;
                             return std::min(left, right);
                           },
                           darkGold},
                          {[](vec2 p) {
                             // The bowl: the lower half of a disc under its rim, then the stem and the foot.
                             const float bowl = std::max(Circle(p, {64, 112}, 36.0f), p.y - 112.0f);
                             const float rim = Box(p, {64, 112}, {40, 6}, 3.0f);
                             const float stem = Box(p, {64, 60}, {7, 16}, 2.0f);
                             const float foot = Box(p, {64, 34}, {26, 10}, 4.0f);
                             return std::min({bowl, rim, stem, foot});
                           },
                           gold},
                          {[](vec2 p) {
                             return Box(p, {64, 34}, {16, 3}, 1.0f);
                           },
                           darkGold}});
}

/// A heart with its tip at `tip`, `height` from the tip to the top of its lobes: two discs met by
/// the lines that touch them, so the sides run into the lobes without a notch.
float HeartShape(vec2 p, vec2 tip, float height) {
  // Worked in a heart 1.104 high (the lobes' discs of radius sqrt(2)/4 at (+-1/4, 3/4)).
  const float scale = height / 1.104f;
  vec2 q = (p - tip) / scale;
  q.x = std::abs(q.x);
  if (q.x + q.y > 1.0f) return (glm::length(q - vec2(0.25f, 0.75f)) - 0.35355f) * scale;
  const float toTop = glm::length(q - vec2(0.0f, 1.0f));
  const float toSide = glm::length(q - vec2(0.5f * std::max(q.x + q.y, 0.0f)));
  return std::min(toTop, toSide) * (q.x > q.y ? 1.0f : -1.0f) * scale;
}

Sprite Heart() {
  return Paint("heart", {{[](vec2 p) {
                            return HeartShape(p, {64, 10}, 108.0f);
                          },
                          {0.98f, 0.25f, 0.35f, 1.0f}},
                         {[](vec2 p) {
                            return Circle(p, {42, 88}, 9.0f);
                          },
                          {1.0f, 0.7f, 0.75f, 0.9f}}});
}

const vec4 white(1.0f);

Sprite RoundCurrent() {
  return Paint("round_current",
               {{[](vec2 p) { return Circle(p, vec2(64.0f), 60.0f); }, {1.0f, 0.5f, 0.1f, 1.0f}},
                {[](vec2 p) {
                   // A play mark pointing right: the round to play now.
                   const float left = 46.0f - p.x;
                   const float upper = glm::dot(p - vec2(94.0f, 64.0f), glm::normalize(vec2(36.0f, 48.0f)));
                   const float lower = glm::dot(p - vec2(94.0f, 64.0f), glm::normalize(vec2(36.0f, -48.0f)));
                   return std::max({left, upper, lower}) - 2.0f;
                 },
                 white}});
}

/// A round's result: a disc of `colour` with a white mark on it.
Sprite RoundMark(std::string name, const vec4& colour, std::function<float(vec2)> mark) {
  return Paint(std::move(name),
               {{[](vec2 p) { return Circle(p, vec2(64.0f), 60.0f); }, colour}, {std::move(mark), white}});
}

Sprite RoundWon() {
  return RoundMark("round_won", {0.25f, 0.75f, 0.3f, 1.0f}, [](vec2 p) {
    return std::min(Stroke(p, {36, 66}, {56, 44}, 15.0f), Stroke(p, {56, 44}, {94, 86}, 15.0f));
  });
}

Sprite RoundLost() {
  return RoundMark("round_lost", {0.9f, 0.22f, 0.3f, 1.0f}, [](vec2 p) {
    return std::min(Stroke(p, {42, 42}, {86, 86}, 15.0f), Stroke(p, {42, 86}, {86, 42}, 15.0f));
  });
}

Sprite TrophyShine() {
  // Rays round a soft glow, lit behind the trophy once the Final is won. The distances are
  // stretched so that the glow and the rays' ends fade out over many pixels.
  return Paint("trophy_shine",
               {{[](vec2 p) {
                   const vec2 d = p - vec2(64.0f);
                   const float radius = glm::length(d);
                   const float sector = glm::two_pi<float>() / 12.0f;
                   const float angle = std::atan2(d.y, d.x);
                   const float off = std::abs(angle - std::round(angle / sector) * sector);
                   const float ray = (off - 0.09f) * radius;
                   return std::max(ray, (radius - 34.0f) / 30.0f);
                 },
                 {1.0f, 0.86f, 0.3f, 0.75f}},
                {[](vec2 p) { return Circle(p, vec2(64.0f), 30.0f) / 56.0f; }, {1.0f, 0.93f, 0.6f, 0.8f}}});
}

Sprite Clock() {
  return Paint("clock",
               {{[](vec2 p) {
                   // The winder on top, then the face.
                   return std::min(Circle(p, vec2(64.0f, 62.0f), 54.0f), Box(p, {64, 120}, {12, 8}, 3.0f));
                 },
                 white},
                {[](vec2 p) { return Circle(p, vec2(64.0f, 62.0f), 42.0f); }, {0.22f, 0.58f, 1.0f, 1.0f}},
                {[](vec2 p) {
                   return std::min(Stroke(p, {64, 62}, {64, 92}, 9.0f), Stroke(p, {64, 62}, {84, 52}, 9.0f));
                 },
                 white}});
}

Sprite Gear() {
  return Paint("gear", {{[](vec2 p) {
                           // Eight teeth round a wheel, with a hole through its middle.
                           const vec2 d = p - vec2(64.0f);
                           const float angle = std::atan2(d.y, d.x);
                           const float sector = glm::two_pi<float>() / 8.0f;
                           // Snaps the angle to the nearest tooth's direction, 45 degrees apart: a
                           // point at 50 degrees belongs to the tooth at 45.
                           const float nearest = std::round(angle / sector) * sector;
                           const vec2 along(std::cos(nearest), std::sin(nearest));
                           // The point seen from that tooth, with x running outwards along it, so
                           // a single box stands for all eight.
                           const vec2 local(glm::dot(d, along), glm::dot(d, vec2(-along.y, along.x)));
                           // Reaches from 34 to 58 from the centre. It starts inside the wheel of
                           // radius 44, so no seam shows, and sticks out by 14.
                           const float tooth = Box(local, {46.0f, 0.0f}, {12.0f, 11.0f}, 3.0f);
                           const float wheel = std::min(Circle(p, vec2(64.0f), 44.0f), tooth);
                           return std::max(wheel, -Circle(p, vec2(64.0f), 17.0f));
                         },
                         white}});
}

/// An ellipse of half-axes `r` about `c`; near enough a distance for a soft edge.
float Ellipse(vec2 p, vec2 c, vec2 r) { return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y); }

Sprite Spinner() {
  // A top from the side: a round body over the cone it turns on, its handle up, its face lit.
  const vec4 red(0.95f, 0.25f, 0.3f, 1.0f);
  return Paint("spinner", {{[](vec2 p) {
                              return Box(p, {64, 100}, {8, 20}, 5.0f);
                            },
                            cream},
                           {[](vec2 p) {
                              const float cone = std::max(
                                  {p.y - 70.0f, glm::dot(p - vec2(64, 10), glm::normalize(vec2(-60, -44))),
                                   glm::dot(p - vec2(64, 10), glm::normalize(vec2(60, -44)))});
                              return std::min(cone, Ellipse(p, {64, 70}, {58, 18}));
                            },
                            red},
                           {[](vec2 p) {
                              return Ellipse(p, {64, 76}, {44, 9});
                            },
                            cream}});
}

}  // namespace

void AddScreenSprites(SpriteLibrary& library) {
  // Painted when first shown, so that a headless run paints none of them.
  const std::pair<const char*, Sprite (*)()> painters[] = {
      {"palette", Palette},    {"trophy", Trophy},        {"heart", Heart}, {"round_current", RoundCurrent},
      {"round_won", RoundWon}, {"round_lost", RoundLost}, {"clock", Clock}, {"trophy_shine", TrophyShine},
      {"gear", Gear},          {"spinner", Spinner}};
  for (const auto& [name, paint] : painters) library.AddPainted(name, paint);
}

}  // namespace whirl
