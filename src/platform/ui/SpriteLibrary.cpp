/*
 * Keeps pictures as lists of coloured distance functions and turns one into a texture when Get
 * first needs it. The shape helpers give the distances; min joins two shapes, and max with a
 * negated one cuts it out. The constructor files each Recipe under its name, and Get looks through
 * finished sprites, then recipes, then painters, storing what it makes in sprites_ so that later
 * calls stop at the first lookup. Shape coordinates are texture pixels with y up, written for a
 * spriteSize of 128.
 */
#include "platform/ui/SpriteLibrary.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/log/Log.h"

namespace whirl {
namespace {

using glm::vec2;
using glm::vec4;

// Shapes as signed distances in texture pixels (negative inside), so every edge is antialiased
// by the same one-pixel ramp whatever the shape.
float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
// The width straddles the circle's line: radius 26 and width 10 cover radii 21 to 31.
float Ring(vec2 p, vec2 c, float r, float width) { return std::abs(Circle(p, c, r)) - width * 0.5f; }
// `half` includes the rounded corners: the box shrinks by `radius`, then the distance grows it
// back. The length term counts outside that inner box, the min term inside it.
float Box(vec2 p, vec2 c, vec2 half, float radius) {
  const vec2 q = glm::abs(p - c) - half + vec2(radius);
  return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Segment(vec2 p, vec2 a, vec2 b, float r) {
  const vec2 pa = p - a, ba = b - a;
  // The clamp keeps the nearest point between the ends, which rounds them off. `a` and `b` must
  // differ, or this divides by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}
// Convex polygon, points counter-clockwise (y up): the largest distance outside any edge's line.
float Convex(vec2 p, std::initializer_list<vec2> points) {
  float d = -1e9f;
  const vec2* v = points.begin();
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const vec2 a = v[i], b = v[(i + 1) % n];
    // The edge turned clockwise, which points outward only for counter-clockwise points. In
    // clockwise order every point would count as outside and nothing would be drawn.
    const vec2 normal = glm::normalize(vec2(b.y - a.y, a.x - b.x));
    d = std::max(d, glm::dot(p - a, normal));
  }
  return d;
}

}  // namespace

// One shape in one straight-alpha colour; later layers in a recipe cover earlier ones.
struct SpriteLibrary::Layer {
  std::function<float(vec2)> distance;
  vec4 color;
};

struct SpriteLibrary::Recipe {
  std::string name;
  std::vector<Layer> layers;
  vec4 border{0.0f};
};

namespace {

using Layer = SpriteLibrary::Layer;
using Recipe = SpriteLibrary::Recipe;

// Needs at least one layer, since clear pixels read the first one's colour.
std::shared_ptr<const Texture> Paint(const std::string& name, const std::vector<Layer>& layers) {
  auto texture =
      std::make_shared<Texture>(SpriteLibrary::spriteSize, SpriteLibrary::spriteSize, glm::u8vec4(0));
  texture->name = name;
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < texture->height(); ++y)
    for (int x = 0; x < texture->width(); ++x) {
      // Samples pixel centres, so a shape centred on 64 comes out symmetric: pixels 63 and 64 are
      // sampled at 63.5 and 64.5.
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      vec4 out(0.0f);  // premultiplied while compositing
      for (const Layer& layer : layers) {
        // A distance of -0.5 or less covers the pixel fully, 0 covers half of it, and 0.5 or more
        // leaves it untouched.
        const float coverage = std::clamp(0.5f - layer.distance(p), 0.0f, 1.0f) * layer.color.a;
        out = vec4(glm::vec3(layer.color) * coverage, coverage) + out * (1.0f - coverage);
      }
      // Clear pixels keep the first layer's colour so that filtering at edges does not darken them.
      const vec4 straight =
          out.a > 0.0f ? vec4(glm::vec3(out) / out.a, out.a) : vec4(glm::vec3(layers.front().color), 0.0f);
      // The conversion to bytes truncates, so the added 0.5 rounds to nearest: 0.78 becomes 198.9,
      // then 199.4, stored as 199.
      texture->SetPixel(x, y, glm::u8vec4(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  return texture;
}

Recipe Make(const std::string& name, std::initializer_list<Layer> layers, vec4 border = vec4(0.0f)) {
  return Recipe{name, std::vector<Layer>(layers), border};
}

const vec4 white(1.0f), gold(1.0f, 0.78f, 0.18f, 1.0f), darkGold(0.78f, 0.52f, 0.08f, 1.0f);
const vec4 steel(0.85f, 0.88f, 0.92f, 1.0f), wood(0.55f, 0.34f, 0.16f, 1.0f), grey(0.55f, 0.58f, 0.62f, 1.0f);
const vec4 red(0.9f, 0.2f, 0.22f, 1.0f), yellow(1.0f, 0.9f, 0.35f, 1.0f);

// A phone outline; `on` adds the shake marks, off lays a slash across it, the phone cut clear
// around the slash and faded, so that it still reads as a phone.
Recipe Vibrate(const std::string& name, bool on) {
  const vec2 c(64.0f);
  // The outer box with the inner one cut out, leaving a frame 8 pixels thick at the sides and 10
  // at the top and bottom.
  const auto phone = [c](vec2 p) { return std::max(Box(p, c, {22, 38}, 8), -Box(p, c, {14, 28}, 3)); };
  if (on)
    return Make(name, {{phone, white},
                       {[](vec2 p) {
                          return std::min(
                              {Segment(p, {18, 44}, {18, 84}, 4), Segment(p, {110, 44}, {110, 84}, 4),
                               Segment(p, {6, 52}, {6, 76}, 3.5f), Segment(p, {122, 52}, {122, 76}, 3.5f)});
                        },
                        white}});
  // At 45 degrees the slash crosses the phone's long sides and leaves its corners whole.
  const vec2 from(28, 100), to(100, 28);
  // Taking `gap` off the distance widens the cut from radius 5.5 to 10, so 4.5 clear pixels show
  // on each side of the slash.
  constexpr float slash = 5.5f, gap = 4.5f;
  // The lambdas capture by copy because the recipe keeps them long after this function's locals
  // are gone.
  return Make(name, {{[=](vec2 p) { return std::max(phone(p), -(Segment(p, from, to, slash) - gap)); },
                      {1.0f, 1.0f, 1.0f, 0.6f}},
                     {[=](vec2 p) { return Segment(p, from, to, slash); }, white}});
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
  const vec2 c(64.0f);
  // A constant distance of -1 gives full coverage at every pixel.
  Add(Make("white", {{[](vec2) { return -1.0f; }, white}}));
  Add(Make("circle", {{[c](vec2 p) { return Circle(p, c, 62.0f); }, white}}));
  // Rounded rects: a border wider than the corner radius keeps the corners round however the
  // image stretches.
  Add(Make("panel", {{[c](vec2 p) { return Box(p, c, {62, 62}, 32); }, white}}, vec4(40.0f)));
  Add(Make("button", {{[c](vec2 p) { return Box(p, c, {62, 62}, 24); }, white}}, vec4(32.0f)));
  Add(Make("badge", {{[c](vec2 p) { return Circle(p, c, 60.0f); }, white},
                     {[c](vec2 p) { return Circle(p, c, 50.0f); }, red}}));
  Add(Make("coin", {{[c](vec2 p) { return Circle(p, c, 60.0f); }, darkGold},
                    {[c](vec2 p) { return Circle(p, c, 50.0f); }, gold},
                    {[](vec2 p) {
                       return Box(p, {64, 64}, {8, 28}, 4);
                     },
                     darkGold}}));
  Add(Make("crown",
           {{[](vec2 p) {
               // The band reaches up to y = 46 and the points start at 40, so the overlap hides
               // any seam.
               const float band = Box(p, {64, 34}, {48, 12}, 3);
               const float left = Convex(p, {{16, 40}, {40, 40}, {18, 104}});
               const float middle = Convex(p, {{44, 40}, {84, 40}, {64, 112}});
               const float right = Convex(p, {{88, 40}, {112, 40}, {110, 104}});
               return std::min({band, left, middle, right});
             },
             gold},
            {[](vec2 p) {
               return std::min({Circle(p, {18, 106}, 7), Circle(p, {64, 114}, 8), Circle(p, {110, 106}, 7)});
             },
             gold},
            {[](vec2 p) {
               return Circle(p, {64, 34}, 6);
             },
             red}}));
  Add(Make("sword", {{[](vec2 p) {
                        return Convex(p, {{58, 40}, {70, 40}, {70, 104}, {64, 120}, {58, 104}});
                      },
                      steel},
                     {[](vec2 p) {
                        return Box(p, {64, 38}, {26, 5}, 3);
                      },
                      darkGold},
                     {[](vec2 p) {
                        return Box(p, {64, 20}, {6, 16}, 3);
                      },
                      wood},
                     {[](vec2 p) {
                        return Circle(p, {64, 6}, 6);
                      },
                      darkGold}}));
  // The body is drawn after the ring and hides its lower part, leaving the shackle's arc above y =
  // 74.
  Add(Make("lock", {{[](vec2 p) {
                       return Ring(p, {64, 70}, 26, 10);
                     },
                     grey},
                    {[](vec2 p) {
                       return Box(p, {64, 42}, {40, 32}, 8);
                     },
                     gold},
                    {[](vec2 p) {
                       return std::min(Circle(p, {64, 48}, 8), Box(p, {64, 34}, {3, 12}, 2));
                     },
                     darkGold}}));
  Add(Make("arrow_left",
           {{[](vec2 p) {
               return std::min(Segment(p, {30, 64}, {86, 110}, 10), Segment(p, {30, 64}, {86, 18}, 10));
             },
             white}}));
  // The left arrow mirrored about x = 64: each x becomes 128 - x, so 30 turns into 98 and 86 into
  // 42.
  Add(Make("arrow_right",
           {{[](vec2 p) {
               return std::min(Segment(p, {98, 64}, {42, 110}, 10), Segment(p, {98, 64}, {42, 18}, 10));
             },
             white}}));
  Add(Make("bulb",
           {{[](vec2 p) {
               return std::min(Circle(p, {64, 78}, 40), Convex(p, {{44, 40}, {84, 40}, {96, 62}, {32, 62}}));
             },
             yellow},
            {[](vec2 p) {
               return Box(p, {64, 24}, {20, 14}, 4);
             },
             grey}}));
  Add(Make("star",
           {{[](vec2 p) {
               // Five points, each a convex wedge, around a round middle.
               const vec2 k = p - vec2(64.0f, 60.0f);
               float d = 1e9f;
               for (int i = 0; i < 5; ++i) {
                 // The first point is straight up, the others follow in steps of 72 degrees.
                 const float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
                 const vec2 tip = vec2(std::cos(a), std::sin(a)) * 60.0f;
                 const vec2 side = vec2(-std::sin(a), std::cos(a)) * 18.0f;
                 // `side` is `tip`'s direction turned a quarter counter-clockwise, which gives the
                 // order Convex needs. The wedge's base is 23.4 pixels to either side, 7.2 out
                 // from the middle.
                 d = std::min(d, Convex(k, {tip, side * 1.3f + tip * 0.12f, -side * 1.3f + tip * 0.12f}));
               }
               return std::min(d, Circle(k, vec2(0.0f), 24.0f));
             },
             gold}}));
  Add(Vibrate("vibrate_on", true));
  Add(Vibrate("vibrate_off", false));

  // Made at once and kept outside the maps, so Get has it to fall back on and Has does not report
  // it.
  auto checker = std::make_shared<Texture>(Texture::Checker(16, 4, {255, 0, 255, 255}, {0, 0, 0, 255}));
  checker->filter = TextureFilter::Point;
  placeholder_ = Sprite{"placeholder", checker, vec4(0.0f)};
}

// Defined here because destroying the recipes' unique_ptrs needs the complete Recipe, which the
// header only declares.
SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::Add(Recipe recipe) {
  // Copied first, because the recipe is moved from in the same call that takes the key.
  std::string key = recipe.name;
  recipes_.insert_or_assign(std::move(key), std::make_unique<Recipe>(std::move(recipe)));
}

// Get looks in sprites_ first, so a sprite added here wins over a recipe or painter of the same
// name.
void SpriteLibrary::Add(Sprite sprite) {
  std::string key = sprite.name;
  sprites_.insert_or_assign(std::move(key), std::move(sprite));
}

void SpriteLibrary::AddPainted(std::string name, std::function<Sprite()> paint) {
  // A finished picture left in sprites_ would hide the new painter from Get. This has to come
  // before `name` is moved from.
  sprites_.erase(name);
  painters_.insert_or_assign(std::move(name), std::move(paint));
}

// Counts sprites not painted yet, and paints nothing itself.
bool SpriteLibrary::Has(std::string_view name) const {
  const std::string key(name);
  return sprites_.count(key) != 0 || recipes_.count(key) != 0 || painters_.count(key) != 0;
}

// Const to callers, but it fills the mutable sprites_ and reported_, so calls from several threads
// need outside locking.
const Sprite& SpriteLibrary::Get(std::string_view name) const {
  const std::string key(name);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  if (auto recipe = recipes_.find(key); recipe != recipes_.end()) {
    // Painted on first use: a screen pays only for the sprites it shows.
    const Recipe& r = *recipe->second;
    // An unordered_map keeps its elements in place when it grows, so references handed out earlier
    // survive this insertion.
    return sprites_.emplace(key, Sprite{key, Paint(key, r.layers), r.border}).first->second;
  }
  if (auto painter = painters_.find(key); painter != painters_.end()) {
    Sprite painted = painter->second();
    // The key replaces whatever name the painter gave its sprite.
    painted.name = key;
    return sprites_.emplace(key, std::move(painted)).first->second;
  }
  // insert reports true only for a new name, so a widget asking every frame logs once.
  if (reported_.insert(key).second) Log::Warn("UI", "Unknown sprite \"{}\"", key);
  return placeholder_;
}

}  // namespace whirl
