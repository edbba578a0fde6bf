// Flat outlines in the XZ plane (x, z) that models are extruded from, and their triangulation.
// An outline is a simple polygon; "positive" ones run the way angles grow in Polar, from +Z
// toward +X, which is how their top faces come out facing +Y.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

using Outline = std::vector<glm::vec2>;

/// The point at `radius` and `angle` radians from +Z toward +X, as (x, z).
glm::vec2 Polar(float radius, float angle);
/// Signed area in square metres: positive for a positive outline.
float OutlineArea(std::span<const glm::vec2> outline);

/// A circle of `segments` corners.
Outline CircleOutline(float radius, int segments);
/// A star of `points` tips at `outer` with notches at `inner`; the first tip at `phase` radians.
Outline StarOutline(int points, float outer, float inner, float phase = 0.0f);
/// A gear: `teeth` flat-topped teeth reaching `outer` from a root circle at `root`; `topShare` of
/// each tooth's pitch is its flat top, as much again its flanks.
Outline GearOutline(int teeth, float outer, float root, float topShare = 0.3f, int rootSteps = 3);
/// A rectangle `width` (x) by `depth` (z) with corners rounded to `corner`.
Outline RoundedRectOutline(float width, float depth, float corner, int cornerSteps = 4);
/// A band `widths[i]` wide around the centre line `spine` (a width of 0 ends in a point).
Outline RibbonOutline(std::span<const glm::vec2> spine, std::span<const float> widths);

/// The outline turned `angle` radians about the origin, the way Polar angles grow.
Outline RotatedOutline(std::span<const glm::vec2> outline, float angle);
/// Moves each corner `inset` metres inward along the mitre of its two edges (negative grows).
/// Meant for small insets that keep the outline simple: bevels and rims.
Outline InsetOutline(std::span<const glm::vec2> outline, float inset);

/// Ear-clipped triangles over the corners of a simple outline; each triangle runs the way the
/// outline does. Degenerate corners are skipped, so n corners give at most n - 2 triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const glm::vec2> outline);

}  // namespace whirl
