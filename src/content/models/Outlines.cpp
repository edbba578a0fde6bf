/*
 * Makes and reworks polygons held as (x, z) corners, with the last corner joined to the first
 * without being repeated. The generators place corners by Polar at growing angles, which makes
 * them positive; RibbonOutline follows a spine instead and reverses its result if needed.
 * InsetOutline and the ear test in Triangulate depend on that direction, and OutlineArea's sign is
 * how it is detected. Corner order and indices carry meaning: Triangulate returns indices into the
 * outline it was given, so they also fit an inset copy.
 */
#include "content/models/Outlines.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace whirl {

namespace {

// z·x' − x·z': positive when v turns from u the way positive outlines run.
float Cross(const glm::vec2& u, const glm::vec2& v) { return u.y * v.x - u.x * v.y; }

// Outward normal of the edge a -> b of a positive outline.
glm::vec2 OutwardNormal(const glm::vec2& a, const glm::vec2& b) {
  // The two corners must differ, since a zero-length edge cannot be normalized.
  const glm::vec2 e = glm::normalize(b - a);
  return {-e.y, e.x};
}

bool InsideOrOn(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  // Expects a, b, c in positive order. Points on an edge count as inside, so a corner that merely
  // touches a candidate ear blocks it.
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

Outline Positive(Outline outline) {
  if (OutlineArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  return outline;
}

}  // namespace

glm::vec2 Polar(float radius, float angle) { return {radius * std::sin(angle), radius * std::cos(angle)}; }

float OutlineArea(std::span<const glm::vec2> outline) {
  double twice = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2& a = outline[i];
    const glm::vec2& b = outline[(i + 1) % outline.size()];
    // Each term is twice the signed area of the triangle from the origin to one edge. The corners
    // (0, 1), (1, 0), (0, -1), (-1, 0) give 1 each, so the area is 2. Summing in double limits the
    // rounding loss when large terms cancel.
    twice += static_cast<double>(a.y) * b.x - static_cast<double>(a.x) * b.y;
  }
  return static_cast<float>(twice * 0.5);
}

Outline CircleOutline(float radius, int segments) {
  Outline outline;
  for (int i = 0; i < segments; ++i)
    outline.push_back(
        Polar(radius, glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments)));
  return outline;
}

Outline StarOutline(int points, float outer, float inner, float phase) {
  Outline outline;
  // Tips and notches alternate, so a step is half the angle between tips: 36 degrees for five
  // points, with ten corners.
  const float step = glm::pi<float>() / static_cast<float>(points);
  for (int i = 0; i < 2 * points; ++i)
    outline.push_back(Polar(i % 2 == 0 ? outer : inner, phase + step * static_cast<float>(i)));
  return outline;
}

Outline GearOutline(int teeth, float outer, float root, float topShare, int rootSteps) {
  Outline outline;
  const float pitch = glm::two_pi<float>() / static_cast<float>(teeth);
  // The root arc gets what the top and two flanks leave, so `topShare` must stay below 0.5. Twelve
  // teeth at 0.3 have a pitch of 30 degrees: 12 of root, 4.5 of flank, 9 of top, 4.5 of flank.
  // `rootSteps` must be at least 1, as it divides.
  const float top = topShare * pitch, flank = 0.5f * topShare * pitch, rootArc = pitch - top - 2.0f * flank;
  for (int k = 0; k < teeth; ++k) {
    const float start = pitch * static_cast<float>(k);
    for (int j = 0; j <= rootSteps; ++j)
      outline.push_back(Polar(root, start + rootArc * static_cast<float>(j) / static_cast<float>(rootSteps)));
    const float topStart = start + rootArc + flank;
    // The falling flank needs no corner of its own: the next tooth's first root corner ends it.
    outline.push_back(Polar(outer, topStart));
    outline.push_back(Polar(outer, topStart + top * 0.5f));
    outline.push_back(Polar(outer, topStart + top));
  }
  return outline;
}

Outline RoundedRectOutline(float width, float depth, float corner, int cornerSteps) {
  corner = std::clamp(corner, 0.0f, 0.5f * std::min(width, depth));
  const float hx = 0.5f * width - corner, hz = 0.5f * depth - corner;
  // Listed so that corner c's arc covers the quarter turn starting at c times 90 degrees, which
  // keeps the whole outline positive.
  const glm::vec2 centres[4] = {{hx, hz}, {hx, -hz}, {-hx, -hz}, {-hx, hz}};
  Outline outline;
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j <= cornerSteps; ++j) {
      const float angle = glm::half_pi<float>() *
                          (static_cast<float>(c) + static_cast<float>(j) / static_cast<float>(cornerSteps));
      const glm::vec2 p = centres[c] + Polar(corner, angle);
      // A corner of 0 collapses each arc to one point, and a corner of half the short side makes
      // neighbouring arcs meet. Repeats are dropped because InsetOutline cannot take a zero-length
      // edge.
      if (outline.empty() || glm::length(p - outline.back()) > 1e-6f) outline.push_back(p);
    }
  if (outline.size() > 1 && glm::length(outline.front() - outline.back()) <= 1e-6f) outline.pop_back();
  return outline;
}

Outline RibbonOutline(std::span<const glm::vec2> spine, std::span<const float> widths) {
  const std::size_t n = std::min(spine.size(), widths.size());
  Outline left, right;
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous neighbour to its next one; at the ends the
    // point itself stands in for the missing one. Those two points must differ, so a spine of one
    // point will not do.
    const glm::vec2 ahead = spine[std::min(i + 1, n - 1)] - spine[i > 0 ? i - 1 : 0];
    const glm::vec2 d = glm::normalize(ahead);
    const glm::vec2 side(-d.y, d.x);
    if (widths[i] <= 0.0f) {
      // A point: one corner, on the left side only, so the outline does not touch itself.
      left.push_back(spine[i]);
      continue;
    }
    left.push_back(spine[i] + side * (0.5f * widths[i]));
    right.push_back(spine[i] - side * (0.5f * widths[i]));
  }
  // Out along the left side and back along the right closes the band. Widths of 0, 0.2, 0 give
  // four corners: tip, left, tip, right.
  left.insert(left.end(), right.rbegin(), right.rend());
  return Positive(std::move(left));
}

Outline RotatedOutline(std::span<const glm::vec2> outline, float angle) {
  // Polar(r, a + angle) for every corner: x' = x cos + z sin, z' = z cos - x sin.
  const float c = std::cos(angle), s = std::sin(angle);
  Outline out;
  out.reserve(outline.size());
  for (const glm::vec2& p : outline) out.emplace_back(p.x * c + p.y * s, p.y * c - p.x * s);
  return out;
}

Outline InsetOutline(std::span<const glm::vec2> outline, float inset) {
  const std::size_t n = outline.size();
  Outline out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2& prev = outline[(i + n - 1) % n];
    const glm::vec2& here = outline[i];
    const glm::vec2& next = outline[(i + 1) % n];
    // Moving along the mitre by `inset` over its cosine to the edge normal shifts both edges by
    // exactly `inset`. A right angle has cosine 0.707, so the corner moves 1.41 times the inset.
    // Below 0.35 the cap holds it to about 2.86 times. The outline must be positive, or the inset
    // grows it.
    const glm::vec2 a = OutwardNormal(prev, here), b = OutwardNormal(here, next);
    const glm::vec2 sum = a + b;
    const glm::vec2 mitre = glm::length(sum) > 1e-6f ? glm::normalize(sum) : b;
    // Sharp corners would shoot far out along the mitre; cap the stretch.
    const float stretch = 1.0f / std::max(glm::dot(mitre, b), 0.35f);
    out[i] = here - mitre * (inset * stretch);
  }
  return out;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const glm::vec2> outline) {
  std::vector<std::array<std::uint32_t, 3>> triangles;
  const float sign = OutlineArea(outline) >= 0.0f ? 1.0f : -1.0f;
  std::vector<std::uint32_t> left(outline.size());
  for (std::uint32_t i = 0; i < left.size(); ++i) left[i] = i;
  // Work on a positive copy of the corners: the test below assumes that way round.
  const auto at = [&](std::uint32_t i) { return glm::vec2(outline[i].x * sign, outline[i].y); };
  // Every turn removes one corner, by an ear or by the fallback, so the loop must end.
  while (left.size() >= 3) {
    const std::size_t n = left.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const std::uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
      const glm::vec2 a = at(ia), b = at(ib), c = at(ic);
      if (Cross(b - a, c - a) <= 1e-9f) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (std::uint32_t other : left)
        if (other != ia && other != ib && other != ic && InsideOrOn(at(other), a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      // These are original indices in outline order, so triangles of a negative outline run the
      // negative way although the test used mirrored corners.
      triangles.push_back({ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      // Ends the scan, because the erase has made `n` and the positions after it stale.
      clipped = true;
    }
    if (clipped) continue;
    // No ear: what is left has no area (collinear corners); drop its flattest corner and go on.
    std::size_t flattest = 0;
    float least = INFINITY;
    for (std::size_t i = 0; i < n; ++i) {
      const glm::vec2 a = at(left[(i + n - 1) % n]), b = at(left[i]), c = at(left[(i + 1) % n]);
      const float area = std::abs(Cross(b - a, c - a));
      if (area < least) {
        least = area;
        flattest = i;
      }
    }
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(flattest));
  }
  return triangles;
}

}  // namespace whirl
