/*
 * Copies the vertices and triangles of the usable parts one after another into a single mesh. A
 * first pass adds up sizes so the arrays can be reserved; a second moves each part into the merged
 * frame, applies its colour and tint, and shifts its indices to where its vertices landed.
 */
#include "platform/render/MeshMerge.h"

#include <utility>

namespace whirl {

Mesh MergeMeshes(std::string name, const std::vector<MergePart>& parts) {
  Mesh merged;
  merged.name = std::move(name);
  std::size_t vertices = 0, indices = 0;
  for (const MergePart& part : parts)
    if (part.mesh) {
      vertices += part.mesh->vertexCount();
      indices += part.mesh->indices.size();
    }
  merged.positions.reserve(vertices);
  merged.normals.reserve(vertices);
  merged.uvs.reserve(vertices);
  merged.colors.reserve(vertices);
  merged.tints.reserve(vertices);
  merged.indices.reserve(indices);

  for (const MergePart& part : parts) {
    if (!part.mesh || !part.mesh->IsValid()) continue;
    const Mesh& mesh = *part.mesh;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.placement)));
    // Taken before this part's vertices go in. If the parts before it left 4 vertices, its own
    // index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(merged.positions.size());
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
      merged.positions.push_back(glm::vec3(part.placement * glm::vec4(mesh.positions[i], 1.0f)));
      const glm::vec3 normal = normalMatrix * mesh.normals[i];
      const float length = glm::length(normal);
      // A zero normal is kept as it is, since dividing by its length would give NaNs.
      merged.normals.push_back(length > 0.0f ? normal / length : normal);
      merged.uvs.push_back(mesh.uvs[i]);
      merged.colors.push_back(part.color * (mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors[i]));
      merged.tints.push_back(part.tint * (mesh.tints.empty() ? 1.0f : mesh.tints[i]));
    }
    // A scale of (-1, 1, 1) has determinant -1, so a, b, c is stored as a, c, b.
    const bool mirrored = glm::determinant(glm::mat3(part.placement)) < 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      if (mirrored)
        merged.indices.insert(merged.indices.end(), {base + a, base + c, base + b});
      else
        merged.indices.insert(merged.indices.end(), {base + a, base + b, base + c});
    }
  }
  return merged;
}

}  // namespace whirl
