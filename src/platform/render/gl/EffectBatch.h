// One dynamic vertex and index buffer that a frame's effects (trails, particles) are written into
// on the CPU, in world space, then drawn with as few calls as their textures allow: one call per
// run of effects that share a texture. Its arrays and buffers only grow, so a steady frame
// allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

namespace whirl {

class EffectBatch {
 public:
  /// Needs a current GL context.
  EffectBatch();
  ~EffectBatch();
  EffectBatch(const EffectBatch&) = delete;
  EffectBatch& operator=(const EffectBatch&) = delete;

  /// Empties the batch for a new frame.
  void Clear();
  /// What follows is drawn with `texture` (a new run when it differs from the last one's).
  void UseTexture(GLuint texture);
  /// Adds a vertex and returns its index. `color` is clamped to [0, 1].
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Two triangles a-b-c and a-c-d.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  bool empty() const { return indices_.empty(); }

  /// Uploads the batch and draws its runs with the bound program, the texture of each run on
  /// texture unit `textureUnit`. Returns the number of draw calls.
  int Draw(int textureUnit);

 private:
  struct Vertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
  };
  struct Run {
    GLuint texture;
    std::uint32_t firstIndex;
  };

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;  // bytes of the GL buffers
};

}  // namespace whirl
