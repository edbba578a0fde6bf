/*
 * Turns a mesh into GL buffers the first time it is asked for, and again when the cache sees that
 * it changed. Get hands the cache a lambda that runs Upload, which weaves the separate vertex
 * arrays into one interleaved buffer, describes its layout to GL and then records the submesh
 * ranges. A mesh that cannot be drawn still keeps its entry, marked unusable, so callers get null
 * without a new upload or warning each frame. All uploads share one scratch vector.
 */
#include "platform/render/gl/GlMeshCache.h"

#include "platform/log/Log.h"

namespace whirl {

namespace {
// 3 + 3 + 2 + 4 + 1 = 13 floats, a stride of 52 bytes. This count, the insert order in Upload and
// the attribute offsets there have to change together.
constexpr GLsizei floatsPerVertex = 13;  // position 3, normal 3, uv 2, colour 4, tint 1
}

// The null test comes first because the cache reads the source's address and version. The pointer
// returned points into the cache entry, so it lasts until Collect drops that entry.
const GlMesh* GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return nullptr;
  const Copy& copy = cache_.Get(mesh, [this](const Mesh& source, Copy& out) { Upload(source, out); });
  return copy.usable ? &copy.gl : nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, Copy& copy) {
  copy.usable = mesh.IsValid() && !mesh.indices.empty();
  if (!copy.usable) {
    // A mesh that was good before and is bad now gives up its old buffers here; for a new entry
    // the names are still zero and nothing is deleted.
    Free(copy.gl);
    Log::Warn("Render", "Mesh '{}' is empty or malformed; it is not drawn", mesh.name);
    return;
  }
  interleaved_.clear();
  interleaved_.reserve(mesh.vertexCount() * floatsPerVertex);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const glm::vec3 &p = mesh.positions[i], &n = mesh.normals[i];
    const glm::vec2& uv = mesh.uvs[i];
    // Every mesh carries both, so that one vertex layout serves all: white and a full tint draw
    // a mesh without them exactly as its material says.
    const glm::vec4 c = mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors[i];
    const float tint = mesh.tints.empty() ? 1.0f : mesh.tints[i];
    interleaved_.insert(interleaved_.end(),
                        {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a, tint});
  }
  GlMesh& gl = copy.gl;
  // A repeated upload keeps the GL names and only replaces the contents of the buffers.
  if (!gl.vertexArray) {
    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.vertexBuffer);
    glGenBuffers(1, &gl.indexBuffer);
  }
  glBindVertexArray(gl.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved_.size() * sizeof(float)),
               interleaved_.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be bound at this point; drawing later
  // binds only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = floatsPerVertex * static_cast<GLsizei>(sizeof(float));
  // Attribute slots match the layout qualifiers of the shaders.
  for (GLuint slot = 0; slot < 5; ++slot) glEnableVertexAttribArray(slot);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12 * sizeof(float)));
  glBindVertexArray(0);
  gl.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gl.TakeSubmeshes(mesh);
}

void GlMesh::TakeSubmeshes(const Mesh& mesh) {
  count_ = mesh.submeshCount();
  // submeshes() chooses by whether more_ is empty, so a mesh that went from six ranges to two
  // would still show the old six without this.
  more_.clear();
  if (count_ > few_.size())
    for (std::size_t i = 0; i < count_; ++i) more_.push_back(mesh.submesh(i));
  else
    for (std::size_t i = 0; i < count_; ++i) few_[i] = mesh.submesh(i);
}

void GlMeshCache::Free(GlMesh& gl) {
  if (gl.vertexArray) glDeleteVertexArrays(1, &gl.vertexArray);
  if (gl.vertexBuffer) glDeleteBuffers(1, &gl.vertexBuffer);
  if (gl.indexBuffer) glDeleteBuffers(1, &gl.indexBuffer);
  // Zeroed names make a second Free harmless and let Upload generate new ones.
  gl = GlMesh{};
}

}  // namespace whirl
