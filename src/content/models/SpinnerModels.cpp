/*
 * Picks a spinner model's builder by id and measures the finished result. Shape and Tip supply the
 * common fields and the point that builders start from, while BuildSpinnerModel calls Measure
 * last, once the pieces are in place.
 */
#include "content/models/SpinnerModels.h"

#include <algorithm>

#include "content/models/ModelShapes.h"
#include "content/models/PieceKit.h"
#include "content/models/SpinnerModelBuilders.h"
#include "platform/log/Log.h"

namespace whirl {

namespace spinner_models {

ModelPiece Tip(const glm::vec4& color) {
  // Starts on the axis and ends 0.1 m off it, so MakeLathe closes the top with a flat disc.
  const Profile profile = {{0.0f, 0.0f}, {0.022f, 0.01f}, {0.05f, 0.06f}, {0.085f, 0.13f}, {0.1f, 0.17f}};
  return PlacePiece("Tip", MakeLathe("Tip", profile, smallSegments), color, false);
}

SpinnerModelShape Shape(std::string id, bool colorChange, const glm::vec4& defaultColor, float speedMultipier,
                        float breakForce) {
  SpinnerModelShape shape;
  shape.id = std::move(id);
  shape.colorChange = colorChange;
  shape.defaultColor = defaultColor;
  shape.speedMultipier = speedMultipier;
  shape.breakForce = breakForce;
  // The same for every shape made here; height and radius are left to Measure.
  shape.breakRadius = 3.0f;
  return shape;
}

void Measure(SpinnerModelShape& shape) {
  shape.height = 0.0f;
  shape.radius = 0.0f;
  for (const ModelPiece& piece : shape.pieces) {
    // Mesh positions are relative to the piece's own centre, so they must go through its matrix
    // before they say anything about the model. Every piece needs a mesh.
    const glm::mat4 m = PieceMatrix(piece);
    for (const glm::vec3& p : piece.mesh->positions) {
      const glm::vec3 q(m * glm::vec4(p, 1.0f));
      // Starting from 0 means points below the floor do not count, and a shape without pieces
      // measures 0.
      shape.height = std::max(shape.height, q.y);
      shape.radius = std::max(shape.radius, glm::length(glm::vec2(q.x, q.z)));
    }
  }
}

}  // namespace spinner_models

namespace {

// Ids match exactly, including case. Any other id logs a warning and still yields a usable model.
SpinnerModelShape BuildById(std::string_view modelId) {
  using namespace spinner_models;
  if (modelId == "Classic") return BuildClassic();
  if (modelId == "Blade") return BuildBlade();
  if (modelId == "Disc") return BuildDisc();
  if (modelId == "Star") return BuildStar();
  if (modelId == "Gear") return BuildGear();
  if (modelId == "Spike") return BuildSpike();
  if (modelId == "Crown") return BuildCrown();
  if (modelId == "Vortex") return BuildVortex();
  Log::Warn("Models", "Unknown spinner model \"{}\", using Classic", Log::Printable(modelId, 40));
  return BuildClassic();
}

}  // namespace

SpinnerModelShape BuildSpinnerModel(std::string_view modelId) {
  SpinnerModelShape shape = BuildById(modelId);
  spinner_models::Measure(shape);
  return shape;
}

}  // namespace whirl
