// GPU copies of meshes: one vertex array, vertex buffer and index buffer per mesh, and its
// submesh ranges, made on first draw and remade when the mesh's version moves. Buffers of meshes
// no one holds any more are freed by Collect.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlCache.h"

namespace whirl {

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;

  /// As uploaded, at least one: drawing reads these rather than the mesh, so a mesh edited
  /// without MarkModified never draws past its buffers.
  std::span<const SubMesh> submeshes() const {
    return more_.empty() ? std::span<const SubMesh>(few_.data(), count_) : std::span<const SubMesh>(more_);
  }
  /// Takes `mesh`'s submeshes. A mesh of a few keeps them in place, so that uploading one met
  /// during play (a model's pieces at its first break) allocates nothing.
  void TakeSubmeshes(const Mesh& mesh);

 private:
  std::array<SubMesh, 4> few_{};
  std::size_t count_ = 0;
  std::vector<SubMesh> more_;  // all of them, when they do not fit in place
};

class GlMeshCache {
 public:
  /// The uploaded buffers of `mesh`, or null when it is empty or malformed (logged once).
  const GlMesh* Get(const std::shared_ptr<const Mesh>& mesh);
  /// Frees the buffers of meshes that have been destroyed.
  void Collect() { cache_.Collect(); }
  std::size_t size() const { return cache_.size(); }

 private:
  struct Copy {
    GlMesh gl;
    bool usable = false;  // false: empty or malformed, nothing uploaded
  };
  struct FreeCopy {
    void operator()(Copy& copy) const { Free(copy.gl); }
  };
  void Upload(const Mesh& mesh, Copy& copy);
  static void Free(GlMesh& gl);

  GlCache<Mesh, Copy, FreeCopy> cache_;
  std::vector<float> interleaved_;  // kept between uploads
};

}  // namespace whirl
