// CPU vertex data of one shape: positions, normals, uvs and triangle indices. Renderers share a
// mesh through a shared_ptr; the GL layer uploads it once and again only when its version moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

/// An axis-aligned box.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

class Mesh {
 public:
  std::string name;
  /// One entry per vertex in each of the three attribute arrays.
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  /// Three per triangle, wound so that cross(b - a, c - a) points out of the surface.
  std::vector<std::uint32_t> indices;

  /// Call after editing the arrays of a mesh that has been drawn, so that it is uploaded again.
  void MarkModified() { ++version_; }
  unsigned long long version() const { return version_; }

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  /// Box around every position (all zero for an empty mesh).
  Bounds bounds() const;
  /// Attribute arrays of one length, whole triangles, every index inside the vertex range.
  bool IsValid() const;

 private:
  unsigned long long version_ = 0;
};

}  // namespace whirl
