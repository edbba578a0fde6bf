/*
 * Collects triangles on the CPU in one vertex list and one index list, cut into runs by texture,
 * then uploads both lists and issues one draw per non-empty run. A frame goes Clear, then
 * UseTexture ahead of the geometry it applies to, then Draw; triangles added before the first
 * UseTexture belong to no run and are not drawn. A run stores only its first index, so it ends
 * where the next run starts or at the end of the list. Vertex indices count from the last Clear
 * and mean nothing after the next.
 */
#include "platform/render/gl/EffectBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace whirl {

namespace {

// Clamping comes first so that a colour outside the range cannot wrap in the byte; 0.5 gives
// lround(127.5) = 128.
std::uint8_t Unit(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Grows a GL buffer to hold `bytes` (doubling, so that it settles after a few frames) and writes
// the data into it.
void Write(GLenum target, GLuint buffer, const void* data, std::size_t bytes, std::size_t& capacity) {
  glBindBuffer(target, buffer);
  // Growing discards the old contents, which the write from offset 0 replaces anyway. From a
  // capacity of 1000 bytes, a need of 1200 allocates 2000 and a need of 3000 allocates 3000.
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

EffectBatch::EffectBatch() {
  // Room for a busy match's effects several times over, made once, so that a frame with more of
  // them than any before still allocates nothing.
  vertices_.reserve(8192);
  indices_.reserve(12288);
  runs_.reserve(64);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The index buffer binding is stored in the vertex array, so it is made while the array is
  // bound; each attribute pointer below likewise captures the current GL_ARRAY_BUFFER.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const GLsizei stride = sizeof(Vertex);
  // Slots as in effect.vert: position 0, uv 2, colour 3.
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
}

EffectBatch::~EffectBatch() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void EffectBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

void EffectBatch::UseTexture(GLuint texture) {
  if (!runs_.empty() && runs_.back().texture == texture) return;
  // A run that got no triangles is taken over rather than drawn empty.
  if (!runs_.empty() && runs_.back().firstIndex == indices_.size())
    runs_.back().texture = texture;
  else
    runs_.push_back({texture, static_cast<std::uint32_t>(indices_.size())});
}

std::uint32_t EffectBatch::AddVertex(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color) {
  vertices_.push_back({position.x, position.y, position.z, uv.x, uv.y, Unit(color.r), Unit(color.g),
                       Unit(color.b), Unit(color.a)});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void EffectBatch::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void EffectBatch::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

int EffectBatch::Draw(int textureUnit) {
  if (indices_.empty() || runs_.empty()) return 0;
  // Bound before the uploads, because Write binds the index buffer and that changes whichever
  // vertex array is current.
  glBindVertexArray(vertexArray_);
  Write(GL_ARRAY_BUFFER, vertexBuffer_, vertices_.data(), vertices_.size() * sizeof(Vertex), vertexCapacity_);
  Write(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_.data(), indices_.size() * sizeof(std::uint32_t),
        indexCapacity_);
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(textureUnit));
  int calls = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const std::uint32_t end =
        i + 1 < runs_.size() ? runs_[i + 1].firstIndex : static_cast<std::uint32_t>(indices_.size());
    const std::uint32_t count = end - runs_[i].firstIndex;
    // A texture chosen last with no triangles after it leaves an empty run.
    if (count == 0) continue;
    glBindTexture(GL_TEXTURE_2D, runs_[i].texture);
    // The last argument is a byte offset into the bound index buffer: a run whose first index is 6
    // starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(runs_[i].firstIndex) * 4u));
    ++calls;
  }
  glBindVertexArray(0);
  return calls;
}

}  // namespace whirl
