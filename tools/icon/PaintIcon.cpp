// paint-icon: draws the game's icon, a spinning top on the arena, from one list of shapes, and
// writes it as a hicolor icon tree: an SVG for the scalable size and a PNG for each fixed size.
// Both come from the same list, so the scalable icon and the small ones never drift apart.
//
//   paint-icon OUTDIR ICON_NAME SIZE...
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <stb_image_write.h>

namespace {

struct Vec2 {
  float x = 0.0f, y = 0.0f;
};
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Rgb {
  float r, g, b;
};

enum class ShapeKind { Disc, Ring, RoundedBox, RoundedTriangle, Line };

// One painted shape in the 256-unit canvas (y down, as in SVG). Which fields count depends on
// the kind: a disc and a ring use `a` as centre and `radius` (a ring `width` too); a rounded box
// uses `a` as centre, `b` as half size and `radius` for its corners; a triangle uses `a`, `b`, `c`
// grown by `radius`; a line runs from `a` to `b`, `width` wide with round ends.
struct Shape {
  ShapeKind kind;
  Vec2 a, b, c;
  float radius = 0.0f;
  float width = 0.0f;
  const char* colour;  // "#RRGGBB"
  float opacity = 1.0f;
};

constexpr float canvas = 256.0f;

// The game's palette (scene.json): the arena's blue floor and gold rim, a red top with an
// orange handle, white speed lines either side of it.
const std::vector<Shape>& Drawing() {
  static const std::vector<Shape> shapes = {
      {ShapeKind::Disc, {128, 128}, {}, {}, 112, 0, "#4D96FF"},
      {ShapeKind::Ring, {128, 128}, {}, {}, 110, 10, "#FFD93D"},
      {ShapeKind::Line, {36, 140}, {60, 140}, {}, 0, 10, "#FFFFFF", 0.85f},
      {ShapeKind::Line, {196, 140}, {220, 140}, {}, 0, 10, "#FFFFFF", 0.85f},
      {ShapeKind::Line, {60, 168}, {82, 168}, {}, 0, 10, "#FFFFFF", 0.85f},
      {ShapeKind::Line, {174, 168}, {196, 168}, {}, 0, 10, "#FFFFFF", 0.85f},
      {ShapeKind::RoundedBox, {128, 70}, {11, 26}, {}, 8, 0, "#FF9F1C"},
      {ShapeKind::RoundedTriangle, {62, 112}, {194, 112}, {128, 200}, 10, 0, "#FF4D5E"},
      {ShapeKind::RoundedBox, {128, 108}, {74, 18}, {}, 18, 0, "#FF4D5E"},
      {ShapeKind::RoundedBox, {128, 110}, {68, 5}, {}, 5, 0, "#FFD93D"},
      {ShapeKind::Disc, {128, 208}, {}, {}, 9, 0, "#FFFFFF"},
  };
  return shapes;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
  return Length(p - (a + ab * t));
}

// Signed distance in canvas units, negative inside.
float Distance(const Shape& s, Vec2 p) {
  switch (s.kind) {
    case ShapeKind::Disc:
      return Length(p - s.a) - s.radius;
    case ShapeKind::Ring:
      return std::abs(Length(p - s.a) - s.radius) - 0.5f * s.width;
    case ShapeKind::RoundedBox: {
      const Vec2 q{std::abs(p.x - s.a.x) - s.b.x + s.radius, std::abs(p.y - s.a.y) - s.b.y + s.radius};
      const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
    }
    case ShapeKind::RoundedTriangle: {
      const float edge = std::min(
          {SegmentDistance(p, s.a, s.b), SegmentDistance(p, s.b, s.c), SegmentDistance(p, s.c, s.a)});
      // Inside when p is on the same side of all three edges, whichever way they wind.
      const float d1 = Cross(s.b - s.a, p - s.a), d2 = Cross(s.c - s.b, p - s.b),
                  d3 = Cross(s.a - s.c, p - s.c);
      const bool inside = (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
      return (inside ? -edge : edge) - s.radius;
    }
    case ShapeKind::Line:
      return SegmentDistance(p, s.a, s.b) - 0.5f * s.width;
  }
  return 1e9f;
}

Rgb ParseColour(std::string_view hex) {
  auto channel = [&](std::size_t at) {
    unsigned value = 0;
    std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
    return static_cast<float>(value) / 255.0f;
  };
  return {channel(1), channel(3), channel(5)};
}

std::vector<unsigned char> Paint(int size) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u);
  const float unitsPerPixel = canvas / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Vec2 p{(static_cast<float>(x) + 0.5f) * unitsPerPixel,
                   (static_cast<float>(y) + 0.5f) * unitsPerPixel};
      float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;  // premultiplied while compositing
      for (const Shape& shape : Drawing()) {
        // One soft pixel along every edge, whatever the size.
        const float cover = std::clamp(0.5f - Distance(shape, p) / unitsPerPixel, 0.0f, 1.0f) * shape.opacity;
        const Rgb colour = ParseColour(shape.colour);
        r = colour.r * cover + r * (1.0f - cover);
        g = colour.g * cover + g * (1.0f - cover);
        b = colour.b * cover + b * (1.0f - cover);
        a = cover + a * (1.0f - cover);
      }
      unsigned char* out = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                    static_cast<std::size_t>(x)) *
                                   4u];
      const auto byte = [](float v) {
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      };
      out[0] = byte(a > 0.0f ? r / a : 0.0f);
      out[1] = byte(a > 0.0f ? g / a : 0.0f);
      out[2] = byte(a > 0.0f ? b / a : 0.0f);
      out[3] = byte(a);
    }
  return pixels;
}

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string Opacity(const Shape& s) {
  return s.opacity < 1.0f ? " opacity=\"" + Number(s.opacity) + "\"" : std::string();
}

// The same shapes as SVG elements: a rounded triangle is its polygon with a round-joined stroke
// of twice the radius, which is exactly the set of points within the radius of it.
std::string Svg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  for (const Shape& s : Drawing()) {
    const std::string colour = s.colour;
    switch (s.kind) {
      case ShapeKind::Disc:
        svg += "  <circle cx=\"" + Number(s.a.x) + "\" cy=\"" + Number(s.a.y) + "\" r=\"" + Number(s.radius) +
               "\" fill=\"" + colour + "\"" + Opacity(s) + "/>\n";
        break;
      case ShapeKind::Ring:
        svg += "  <circle cx=\"" + Number(s.a.x) + "\" cy=\"" + Number(s.a.y) + "\" r=\"" + Number(s.radius) +
               "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Number(s.width) + "\"" +
               Opacity(s) + "/>\n";
        break;
      case ShapeKind::RoundedBox:
        svg += "  <rect x=\"" + Number(s.a.x - s.b.x) + "\" y=\"" + Number(s.a.y - s.b.y) + "\" width=\"" +
               Number(2 * s.b.x) + "\" height=\"" + Number(2 * s.b.y) + "\" rx=\"" + Number(s.radius) +
               "\" fill=\"" + colour + "\"" + Opacity(s) + "/>\n";
        break;
      case ShapeKind::RoundedTriangle:
        svg += "  <polygon points=\"" + Number(s.a.x) + "," + Number(s.a.y) + " " + Number(s.b.x) + "," +
               Number(s.b.y) + " " + Number(s.c.x) + "," + Number(s.c.y) + "\" fill=\"" + colour +
               "\" stroke=\"" + colour + "\" stroke-width=\"" + Number(2 * s.radius) +
               "\" stroke-linejoin=\"round\"" + Opacity(s) + "/>\n";
        break;
      case ShapeKind::Line:
        svg += "  <line x1=\"" + Number(s.a.x) + "\" y1=\"" + Number(s.a.y) + "\" x2=\"" + Number(s.b.x) +
               "\" y2=\"" + Number(s.b.y) + "\" stroke=\"" + colour + "\" stroke-width=\"" + Number(s.width) +
               "\" stroke-linecap=\"round\"" + Opacity(s) + "/>\n";
        break;
    }
  }
  return svg + "</svg>\n";
}

bool MakeFolder(const std::filesystem::path& folder) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code)
    std::fprintf(stderr, "paint-icon: cannot create %s: %s\n", folder.c_str(), code.message().c_str());
  return !code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: paint-icon OUTDIR ICON_NAME SIZE...\n", stderr);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::string name = argv[2];

  const auto scalable = root / "scalable" / "apps";
  if (!MakeFolder(scalable)) return 1;
  std::ofstream svg(scalable / (name + ".svg"), std::ios::binary);
  svg << Svg();
  if (!svg.flush()) {
    std::fprintf(stderr, "paint-icon: cannot write %s\n", (scalable / (name + ".svg")).c_str());
    return 1;
  }

  for (int i = 3; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), size).ec != std::errc() || size < 1 ||
        size > 1024) {
      std::fprintf(stderr, "paint-icon: not a size: %s\n", argv[i]);
      return 2;
    }
    const auto folder = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    if (!MakeFolder(folder)) return 1;
    const auto file = folder / (name + ".png");
    const std::vector<unsigned char> pixels = Paint(size);
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::fprintf(stderr, "paint-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
