// GPU copies of meshes: one vertex array, vertex buffer and index buffer per mesh, made on first
// draw and remade when the mesh's version moves. Buffers of meshes no one holds any more are
// freed by Collect.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/Mesh.h"

namespace whirl {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// The uploaded buffers of `mesh`, or null when it is empty or malformed (logged once).
  const GlMesh* Get(const std::shared_ptr<const Mesh>& mesh);
  /// Frees the buffers of meshes that have been destroyed.
  void Collect();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    unsigned long long version = 0;
    bool usable = false;
    GlMesh gl;
  };
  void Upload(const Mesh& mesh, Entry& entry);
  static void Free(GlMesh& gl);

  std::unordered_map<const Mesh*, Entry> entries_;
  std::vector<float> interleaved_;  // kept between uploads
};

}  // namespace whirl
