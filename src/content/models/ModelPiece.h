// One separately drawn part of a generated model: its shared mesh, where it sits under the
// model's root and its colour. A spinner's pieces are also what it breaks into.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace whirl {

struct ModelPiece {
  std::string name;
  /// Built around the piece's own centre, so a box collider from its bounds fits it and a thrown
  /// piece tumbles about its middle. Pieces of one model may share a mesh.
  std::shared_ptr<const Mesh> mesh;
  /// Under the model's root, in metres.
  glm::vec3 localPosition{0.0f};
  /// Degrees, applied Z then X then Y, as the scene's transforms do.
  glm::vec3 localEuler{0.0f};
  glm::vec4 color{1.0f};
  /// This piece takes the player's colour when the model supports recolouring.
  bool tinted = false;
};

/// The piece's place under its model's root, as the scene's transform would compute it.
glm::mat4 PieceMatrix(const ModelPiece& piece);
/// Box around the piece's mesh as placed under the root (all zero without a mesh).
Bounds PlacedBounds(const ModelPiece& piece);

/// The pieces baked into one mesh in their root's frame, drawn with one material whose "_Color"
/// is TintColor(pieces): each piece keeps its own colour in its vertices, except the tinted
/// ones, which take the material's colour instead, so recolouring that material recolours them.
Mesh MergePieces(std::string name, const std::vector<ModelPiece>& pieces);
/// The colour that the tinted pieces wear before anyone recolours them: the first tinted piece's
/// (a model's tinted pieces share one colour), white when none is tinted.
glm::vec4 TintColor(const std::vector<ModelPiece>& pieces);

}  // namespace whirl
