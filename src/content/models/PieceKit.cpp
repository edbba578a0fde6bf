/*
 * Turns meshes built in model space into pieces with a centred mesh and a position that puts it
 * back where it stood. Recenter must run before the mesh is moved into its shared, constant
 * pointer.
 */
#include "content/models/PieceKit.h"

#include <memory>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"

namespace whirl {

ModelPiece PlacePiece(std::string name, Mesh mesh, const glm::vec4& color, bool tinted) {
  const glm::vec3 centre = Recenter(mesh);
  ModelPiece piece;
  piece.name = std::move(name);
  piece.mesh = std::make_shared<const Mesh>(std::move(mesh));
  piece.localPosition = centre;
  piece.color = color;
  piece.tinted = tinted;
  return piece;
}

std::vector<ModelPiece> PieceRing(const std::string& name, Mesh mesh, int count, const glm::vec4& color,
                                  bool tinted, float phaseDegrees) {
  const glm::vec3 centre = Recenter(mesh);
  const auto shared = std::make_shared<const Mesh>(std::move(mesh));
  std::vector<ModelPiece> pieces;
  for (int k = 0; k < count; ++k) {
    const float degrees = phaseDegrees + 360.0f * static_cast<float>(k) / static_cast<float>(count);
    ModelPiece piece;
    piece.name = fmt::format("{}{}", name, k + 1);
    piece.mesh = shared;
    piece.localEuler = {0.0f, degrees, 0.0f};
    // Turning the piece about itself and its centre about the axis by the same angle equals
    // turning the whole mesh. With four copies, a centre at (0, 0, 1) goes to (1, 0, 0) for the
    // second.
    piece.localPosition =
        glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {0, 1, 0}) * glm::vec4(centre, 1.0f));
    piece.color = color;
    piece.tinted = tinted;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace whirl
