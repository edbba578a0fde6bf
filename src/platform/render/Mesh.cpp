#include "platform/render/Mesh.h"

namespace whirl {

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  Bounds box{positions.front(), positions.front()};
  for (const glm::vec3& p : positions) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  if (normals.size() != n || uvs.size() != n || indices.size() % 3 != 0) return false;
  for (std::uint32_t index : indices)
    if (index >= n) return false;
  return true;
}

}  // namespace whirl
