/*
 * Places a model's pieces under its root and bakes them into one mesh. PlacedBounds and
 * MergePieces both take their placement from PieceMatrix, so boxes and merged geometry agree.
 */
#include "content/models/ModelPiece.h"

#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshMerge.h"

namespace whirl {

glm::mat4 PieceMatrix(const ModelPiece& piece) {
  const glm::vec3 r = glm::radians(piece.localEuler);
  // Each rotation multiplies on the right, so a vertex meets Z first, then X, then Y, and the
  // translation last.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), piece.localPosition);
  m = glm::rotate(m, r.y, {0, 1, 0});
  m = glm::rotate(m, r.x, {1, 0, 0});
  return glm::rotate(m, r.z, {0, 0, 1});
}

Bounds PlacedBounds(const ModelPiece& piece) {
  if (!piece.mesh || piece.mesh->positions.empty()) return {};
  const glm::mat4 m = PieceMatrix(piece);
  const glm::vec3 first(m * glm::vec4(piece.mesh->positions.front(), 1.0f));
  // Starts from a real vertex; a box starting at zero would always include the root's origin.
  Bounds box{first, first};
  for (const glm::vec3& p : piece.mesh->positions) {
    const glm::vec3 q(m * glm::vec4(p, 1.0f));
    box.min = glm::min(box.min, q);
    box.max = glm::max(box.max, q);
  }
  return box;
}

Mesh MergePieces(std::string name, const std::vector<ModelPiece>& pieces) {
  std::vector<MergePart> parts;
  parts.reserve(pieces.size());
  for (const ModelPiece& piece : pieces) {
    // The merged mesh has a single tint for all tinted pieces, so differing colours would be lost.
    assert((!piece.tinted || piece.color == TintColor(pieces)) &&
           "tinted pieces of a model share one colour");
    // A tinted piece's vertices are white and take all of "_Color"; the others keep their colour.
    parts.push_back({piece.mesh.get(), PieceMatrix(piece), piece.tinted ? glm::vec4(1.0f) : piece.color,
                     piece.tinted ? 1.0f : 0.0f});
  }
  return MergeMeshes(std::move(name), parts);
}

glm::vec4 TintColor(const std::vector<ModelPiece>& pieces) {
  for (const ModelPiece& piece : pieces)
    if (piece.tinted) return piece.color;
  return glm::vec4(1.0f);
}

}  // namespace whirl
