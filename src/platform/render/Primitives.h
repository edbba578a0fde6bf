// Meshes made in code: the shapes the arena and its effects are built from. Each is centred on
// its local origin with Y up, and has unit normals and uvs in [0, 1].
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace whirl {

/// A UV sphere; `segments` around the Y axis, `rings` from pole to pole (both clamped to >= 3/2).
Mesh MakeSphere(float radius = 0.5f, int segments = 32, int rings = 16);
/// A cylinder along Y, `height` tall; with `caps` it is closed by flat discs (a puck or a floor).
Mesh MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 48, bool caps = true);
/// A box with one flat normal per face and the whole texture on each face.
Mesh MakeBox(const glm::vec3& size = glm::vec3(1.0f));
/// A flat rectangle in the XZ plane facing +Y, split into `divisions` quads along each side.
Mesh MakePlane(float width = 10.0f, float depth = 10.0f, int divisions = 1);
/// A flat annulus in the XZ plane facing +Y. u runs once around, v from inner (0) to outer (1)
/// edge, so a texture offset along u turns the pattern around the ring.
Mesh MakeRing(float innerRadius, float outerRadius, int segments = 64);

}  // namespace whirl
