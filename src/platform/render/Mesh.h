// CPU vertex data of one shape: positions, normals, uvs, optional vertex colours and tint weights,
// triangle indices and the submeshes that split the indices between materials. Renderers share a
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

/// A run of `indices` drawn with one material: `indexCount` indices from `firstIndex` on.
struct SubMesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

class Mesh {
 public:
  std::string name;
  /// One entry per vertex in each of the three attribute arrays.
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  /// Optional, one per vertex: multiplies the surface colour. Empty reads as white everywhere.
  std::vector<glm::vec4> colors;
  /// Optional, one per vertex, 0 to 1: how much of the material's "_Color" reaches the vertex
  /// (1: all of it, as without the array; 0: the vertex colour alone). Lets one merged mesh keep
  /// fixed colours on some parts while others take a colour the game changes. Empty reads as 1.
  std::vector<float> tints;
  /// Three per triangle, wound so that cross(b - a, c - a) points out of the surface.
  std::vector<std::uint32_t> indices;
  /// Submesh i is drawn with the renderer's material i (the last one past the end). Empty means
  /// the whole index list is one submesh.
  std::vector<SubMesh> submeshes;

  /// Call after editing the arrays of a mesh that has been drawn, so that it is uploaded again.
  void MarkModified() { ++version_; }
  unsigned long long version() const { return version_; }

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  /// Box around every position (all zero for an empty mesh).
  Bounds bounds() const;
  /// Submeshes as drawn: `submeshes`, or the whole index list when that is empty.
  std::size_t submeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
  /// Submesh `i` (below submeshCount()).
  SubMesh submesh(std::size_t i) const;
  /// Attribute arrays of one length (the optional ones empty or of that length too), whole
  /// triangles, every index inside the vertex range, every submesh whole triangles inside the
  /// index list.
  bool IsValid() const;

 private:
  unsigned long long version_ = 0;
};

}  // namespace whirl
