// The solids models are made of, beyond the engine's primitives: shapes turned around the Y axis
// from a profile, outlines raised into slabs, balls, cones and gems. Every one is closed and wound
// outward, with normals and uvs, so that a piece that flies off shows no hole.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace whirl {

/// Points (distance from the Y axis, height) in metres.
using Profile = std::vector<glm::vec2>;

/// A closed loop for MakeLatheLoop: an ellipse around `centre` (distance, height) with `radii`.
Profile EllipseLoop(const glm::vec2& centre, const glm::vec2& radii, int points);
/// A closed loop for MakeLatheLoop: the rectangle from `inner` to `outer` distance, `bottom` to `top`.
Profile RectLoop(float inner, float outer, float bottom, float top);

/// `profile` run from bottom to top and turned around the Y axis in `segments` steps; an end off
/// the axis is closed with a flat disc. Corners meeting at less than `creaseDegrees` are smooth.
/// `phase` (radians) turns the first step away from +Z.
Mesh MakeLathe(std::string name, std::span<const glm::vec2> profile, int segments,
               float creaseDegrees = 40.0f, float phase = 0.0f);
/// `loop`, a closed profile that runs counter-clockwise with the distance to the right and the
/// height up, turned around the Y axis: a ring, a band.
Mesh MakeLatheLoop(std::string name, std::span<const glm::vec2> loop, int segments,
                   float creaseDegrees = 40.0f, float phase = 0.0f);
/// A turned shape whose closed loop changes on the way round: `loopAt(i)` is the loop at step i
/// of `segments` (the same number of points at every step), as in MakeLatheLoop.
Mesh MakeRevolved(std::string name, int segments, const std::function<Profile(int)>& loopAt,
                  float creaseDegrees, float phase = 0.0f);

/// One level of an extrusion: the outline moved `inset` metres inward, at height `y`.
struct ExtrudeLayer {
  float inset;
  float y;
};
/// `outline` (see Outlines.h) raised through `layers`, listed bottom to top (at least two): walls
/// between them, the outline's own shape as floor and lid.
Mesh MakeExtrusion(std::string name, std::span<const glm::vec2> outline, std::span<const ExtrudeLayer> layers,
                   float creaseDegrees = 30.0f);
/// Layers of a slab from `bottom` to `top` whose top and bottom edges are cut at 45° by `bevel`.
std::vector<ExtrudeLayer> BeveledSlab(float bottom, float top, float bevel);

/// A smooth ball centred on the origin.
Mesh MakeBall(std::string name, float radius, int segments = 16, int rings = 8);
/// A cone standing on its base disc at y = 0, its point at `height`.
Mesh MakeCone(std::string name, float radius, float height, int segments = 12);
/// A cut stone, flat facets: its girdle at y = 0, its point `depth` below and its table `crown`
/// above. Stand it on its point along +Y, or turn its point into a setting.
Mesh MakeGem(std::string name, float radius, float depth, float crown, int facets = 8);

}  // namespace whirl
