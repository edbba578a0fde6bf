// Grows a mesh from loose triangles, each with its own face normal, then welds them and smooths
// the normals across edges flatter than a crease angle: generators only say where the surface
// is, and hard edges stay hard where the shape has a corner.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace whirl {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

  /// One triangle wound counter-clockwise seen from outside (cross(b - a, c - a) points out).
  /// Triangles with no area are dropped, since they have no facing.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& uvA,
                const glm::vec2& uvB, const glm::vec2& uvC);
  /// The quad a b c d, counter-clockwise seen from outside, as two triangles.
  void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
            const glm::vec2& uvA, const glm::vec2& uvB, const glm::vec2& uvC, const glm::vec2& uvD);
  /// Adds the triangles of `mesh` moved by `placement` (a rotation, translation and positive
  /// scale; a mirroring placement would turn the triangles inside out, so it asserts).
  void Append(const Mesh& mesh, const glm::mat4& placement = glm::mat4(1.0f));

  std::size_t triangleCount() const { return mesh_.indices.size() / 3; }

  /// The finished mesh: corners at one place share a normal when their faces meet at less than
  /// `creaseDegrees` (0 keeps every face flat), and equal corners are welded into one vertex.
  Mesh Build(float creaseDegrees) const;

 private:
  Mesh mesh_;  // unwelded: three vertices of its own per triangle, face normals
};

/// Moves `mesh` so that its bounds are centred on the origin; returns where the centre was, which
/// is where the centred mesh must be placed to stand where it was built.
glm::vec3 Recenter(Mesh& mesh);

/// Signed volume enclosed by the triangles: positive for a closed mesh wound outward.
float SignedVolume(const Mesh& mesh);

}  // namespace whirl
