#include "platform/render/Mesh.h"

#include <cassert>

namespace whirl {

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  // Starts from a real vertex, since a zero box would pull in the origin: x from 5 to 7 would read
  // 0 to 7.
  Bounds box{positions.front(), positions.front()};
  for (const glm::vec3& p : positions) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

SubMesh Mesh::submesh(std::size_t i) const {
  if (submeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  assert(i < submeshes.size());
  if (i >= submeshes.size()) return {0, 0};  // a material without a part of the mesh draws nothing
  return submeshes[i];
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  // An empty mesh passes, as zero lengths agree.
  if (normals.size() != n || uvs.size() != n || indices.size() % 3 != 0) return false;
  if ((!colors.empty() && colors.size() != n) || (!tints.empty() && tints.size() != n)) return false;
  for (std::uint32_t index : indices)
    if (index >= n) return false;
  for (const SubMesh& part : submeshes) {
    // Widened, so that a huge first index cannot wrap around and pass.
    const std::uint64_t end = std::uint64_t{part.firstIndex} + part.indexCount;
    if (part.firstIndex % 3 != 0 || part.indexCount % 3 != 0 || end > indices.size()) return false;
  }
  return true;
}

}  // namespace whirl
