/*
 * Builds closed meshes in two ways: sweeping a loop of (distance, height) points around the Y
 * axis, or stacking copies of a flat outline into walls with a floor and a lid. Balls, cones and
 * gems are short profiles given to MakeLathe, which closes them on the axis and goes through
 * MakeLatheLoop to MakeRevolved, where the faces are made. MakeExtrusion takes its layers from the
 * caller, for instance from BeveledSlab, and relies on Outlines for insets and triangles. Both
 * ways collect faces in a MeshBuilder and hand the crease angle to its Build at the end.
 */
#include "content/models/ModelShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/Outlines.h"

namespace whirl {

namespace {

// An open profile closed through the axis: off-axis ends gain a point on the axis, and the
// stretch along the axis between them has no area, so it adds nothing.
Profile ClosedThroughAxis(std::span<const glm::vec2> profile) {
  Profile loop(profile.begin(), profile.end());
  if (loop.empty()) return loop;
  // The top end comes first because the loop runs on from the profile's last point: in to the
  // axis, down it, and out to the start. A profile from (0.3, 0) to (0.12, 1) gains (0, 1) and
  // then (0, 0).
  if (loop.back().x > 0.0f) loop.emplace_back(0.0f, loop.back().y);
  if (loop.front().x > 0.0f) loop.emplace_back(0.0f, loop.front().y);
  return loop;
}

}  // namespace

// Starts at the lowest point and heads outward, so with positive radii the loop runs
// counter-clockwise as MakeLatheLoop needs. Four points give bottom, outer, top, inner.
Profile EllipseLoop(const glm::vec2& centre, const glm::vec2& radii, int points) {
  Profile loop;
  for (int i = 0; i < points; ++i) {
    const float t =
        -glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
    loop.push_back(centre + radii * glm::vec2(std::cos(t), std::sin(t)));
  }
  return loop;
}

// Counter-clockwise only while `inner` < `outer` and `bottom` < `top`; swapping one pair would
// turn the faces inside out.
Profile RectLoop(float inner, float outer, float bottom, float top) {
  return {{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}};
}

Mesh MakeRevolved(std::string name, int segments, const std::function<Profile(int)>& loopAt,
                  float creaseDegrees, float phase) {
  segments = std::max(segments, 3);
  MeshBuilder builder(std::move(name));
  std::vector<Profile> loops(static_cast<std::size_t>(segments));
  // Each loop is fetched once and kept, so the strips on both sides of a step share the same
  // points. `loopAt` sees the raised count: asking for 2 segments still calls it for 0, 1 and 2.
  for (int i = 0; i < segments; ++i) loops[static_cast<std::size_t>(i)] = loopAt(i);
  const auto angle = [&](int i) {
    // Wrapping the index ends the last strip on exactly the first step's points, so rounding
    // leaves no gap at the seam.
    return phase + glm::two_pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
  };
  const auto at = [&](int i, std::size_t k) {
    const Profile& loop = loops[static_cast<std::size_t>(i % segments)];
    const glm::vec2 p = loop[k % loop.size()];
    const glm::vec2 xz = Polar(p.x, angle(i));
    return glm::vec3(xz.x, p.y, xz.y);
  };
  // The first loop's size rules every step: a longer loop would lose its extra points, a shorter
  // one would wrap round early. An empty first loop gives no faces.
  const std::size_t points = loops.front().size();
  for (int i = 0; i < segments; ++i) {
    // Unlike the angle, u is not wrapped: with 4 segments the last strip runs from 0.75 to 1, not
    // back to 0.
    const float u0 = static_cast<float>(i) / static_cast<float>(segments);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    for (std::size_t k = 0; k < points; ++k) {
      const float v0 = static_cast<float>(k) / static_cast<float>(points);
      const float v1 = static_cast<float>(k + 1) / static_cast<float>(points);
      builder.Quad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), {u0, v0}, {u1, v0}, {u1, v1},
                   {u0, v1});
    }
  }
  return builder.Build(creaseDegrees);
}

Mesh MakeLatheLoop(std::string name, std::span<const glm::vec2> loop, int segments, float creaseDegrees,
                   float phase) {
  const Profile shared(loop.begin(), loop.end());
  return MakeRevolved(
      std::move(name), segments, [&](int) { return shared; }, creaseDegrees, phase);
}

Mesh MakeLathe(std::string name, std::span<const glm::vec2> profile, int segments, float creaseDegrees,
               float phase) {
  const Profile loop = ClosedThroughAxis(profile);
  return MakeLatheLoop(std::move(name), loop, segments, creaseDegrees, phase);
}

Mesh MakeExtrusion(std::string name, std::span<const glm::vec2> outline, std::span<const ExtrudeLayer> layers,
                   float creaseDegrees) {
  MeshBuilder builder(std::move(name));
  if (outline.size() < 3 || layers.size() < 2) return builder.Build(creaseDegrees);
  Outline positive(outline.begin(), outline.end());
  // The wall, lid and floor corner orders below face outward only for a positive outline, so
  // either direction is accepted and turned here.
  if (OutlineArea(positive) < 0.0f) std::reverse(positive.begin(), positive.end());
  const std::size_t n = positive.size();

  std::vector<Outline> rings;
  for (const ExtrudeLayer& layer : layers)
    rings.push_back(layer.inset == 0.0f ? positive : InsetOutline(positive, layer.inset));

  // Walls: u runs along the outline, v up through the layers.
  std::vector<float> along(n + 1, 0.0f);
  // Lengths come from the outline before any inset, so a corner keeps the same u in every layer
  // and the texture does not skew across a bevel.
  for (std::size_t i = 0; i < n; ++i)
    along[i + 1] = along[i] + glm::length(positive[(i + 1) % n] - positive[i]);
  for (std::size_t j = 0; j + 1 < layers.size(); ++j) {
    // v follows the layer's index, not its height: four layers sit at 0, 1/3, 2/3 and 1 however
    // thin the bevels are.
    const float v0 = static_cast<float>(j) / static_cast<float>(layers.size() - 1);
    const float v1 = static_cast<float>(j + 1) / static_cast<float>(layers.size() - 1);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = (i + 1) % n;
      const glm::vec2 a = rings[j][i], b = rings[j][k], c = rings[j + 1][k], d = rings[j + 1][i];
      const float u0 = along[i] / along[n], u1 = along[i + 1] / along[n];
      builder.Quad({a.x, layers[j].y, a.y}, {b.x, layers[j].y, b.y}, {c.x, layers[j + 1].y, c.y},
                   {d.x, layers[j + 1].y, d.y}, {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
    }
  }

  // Floor and lid, with the texture laid flat over the outline's box.
  glm::vec2 low = positive.front(), high = positive.front();
  for (const glm::vec2& p : positive) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The lower bound keeps an outline with no width or depth from dividing by zero.
  const glm::vec2 span = glm::max(high - low, glm::vec2(1e-6f));
  const auto uv = [&](const glm::vec2& p) { return (p - low) / span; };
  const Outline& floor = rings.front();
  const Outline& lid = rings.back();
  const float bottom = layers.front().y, top = layers.back().y;
  // One triangulation serves both ends because InsetOutline keeps the number and order of corners.
  // The floor swaps two corners of each triangle to face down.
  for (const auto& t : Triangulate(positive)) {
    const glm::vec2 &a = lid[t[0]], &b = lid[t[1]], &c = lid[t[2]];
    builder.Triangle({a.x, top, a.y}, {b.x, top, b.y}, {c.x, top, c.y}, uv(a), uv(b), uv(c));
    const glm::vec2 &e = floor[t[0]], &f = floor[t[1]], &g = floor[t[2]];
    builder.Triangle({e.x, bottom, e.y}, {g.x, bottom, g.y}, {f.x, bottom, f.y}, uv(e), uv(g), uv(f));
  }
  return builder.Build(creaseDegrees);
}

std::vector<ExtrudeLayer> BeveledSlab(float bottom, float top, float bevel) {
  // Needs `top` >= `bottom`. At half the height the two middle layers meet; more would cross them.
  // From 0.2 to 0.65 with bevel 0.04, the heights are 0.2, 0.24, 0.61 and 0.65.
  bevel = std::clamp(bevel, 0.0f, 0.5f * (top - bottom));
  if (bevel <= 0.0f) return {{0.0f, bottom}, {0.0f, top}};
  return {{bevel, bottom}, {0.0f, bottom + bevel}, {0.0f, top - bevel}, {bevel, top}};
}

Mesh MakeBall(std::string name, float radius, int segments, int rings) {
  rings = std::max(rings, 2);
  Profile profile;
  // Runs from the bottom pole to the top one, `rings` + 1 points in all. Two rings, the least
  // allowed, give just pole, equator, pole.
  for (int j = 0; j <= rings; ++j) {
    const float polar = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
    // Exact poles, so the caps close on the axis.
    const float r = (j == 0 || j == rings) ? 0.0f : std::sin(polar) * radius;
    profile.emplace_back(r, -std::cos(polar) * radius);
  }
  return MakeLathe(std::move(name), profile, segments, 60.0f);
}

Mesh MakeCone(std::string name, float radius, float height, int segments) {
  const Profile profile = {{0.0f, 0.0f}, {radius, 0.0f}, {0.0f, height}};
  return MakeLathe(std::move(name), profile, segments, 50.0f);
}

Mesh MakeGem(std::string name, float radius, float depth, float crown, int facets) {
  // Both ends lie on the axis, so MakeLathe adds no points; the last stretch is the flat table. A
  // crease angle of 0 keeps the facets from being smoothed together.
  const Profile profile = {{0.0f, -depth}, {radius, 0.0f}, {radius * 0.62f, crown}, {0.0f, crown}};
  return MakeLathe(std::move(name), profile, facets, 0.0f);
}

}  // namespace whirl
