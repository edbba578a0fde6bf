// A model merged into one mesh must be the same model: every piece where it was placed, in its
// own colour, with only the tinted pieces open to the spinner's colour.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/models/CrownModel.h"
#include "content/models/Environments.h"
#include "content/models/ModelPiece.h"
#include "content/models/Obstacles.h"
#include "content/models/SpinnerModels.h"

namespace whirl {
namespace {

void ExpectSameModel(const std::string& name, const std::vector<ModelPiece>& pieces) {
  SCOPED_TRACE(name);
  const Mesh merged = MergePieces(name, pieces);
  ASSERT_TRUE(merged.IsValid());
  std::size_t first = 0;
  Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (const ModelPiece& piece : pieces) {
    const std::size_t count = piece.mesh->vertexCount();
    ASSERT_LE(first + count, merged.vertexCount());
    const glm::mat4 place = PieceMatrix(piece);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t v = first + i;
      EXPECT_LT(
          glm::length(merged.positions[v] - glm::vec3(place * glm::vec4(piece.mesh->positions[i], 1.0f))),
          1e-5f);
      // What the shader makes of it: vertex colour times as much of the material colour as the tint
      // takes, with the material colour at the tinted pieces' own.
      const glm::vec4 drawn =
          merged.colors[v] * glm::mix(glm::vec4(1.0f), TintColor(pieces), merged.tints[v]);
      EXPECT_EQ(drawn, piece.color) << piece.name;
      EXPECT_EQ(merged.tints[v], piece.tinted ? 1.0f : 0.0f) << piece.name;
    }
    const Bounds placed = PlacedBounds(piece);
    all.min = glm::min(all.min, placed.min);
    all.max = glm::max(all.max, placed.max);
    first += count;
  }
  EXPECT_EQ(merged.vertexCount(), first);
  EXPECT_LT(glm::length(merged.bounds().min - all.min), 1e-5f);
  EXPECT_LT(glm::length(merged.bounds().max - all.max), 1e-5f);
}

TEST(PieceMerge, EveryMergedModelIsItsPiecesInPlaceAndInTheirColours) {
  for (std::string_view id : spinnerModelIds) ExpectSameModel(std::string(id), BuildSpinnerModel(id).pieces);
  ExpectSameModel("Crown", BuildCrownModel().pieces);
  for (const EnvironmentShape& shape : BuildEnvironments()) ExpectSameModel(shape.name, shape.pieces);
  for (const ObstacleShape& shape : BuildObstacles()) ExpectSameModel(shape.name, shape.pieces);
}

// Spinners and crowns are drawn merged in the opaque pass with one colour for their tinted
// pieces; a see-through piece or a second tint colour would draw differently from the pieces.
TEST(PieceMerge, SpinnerAndCrownPiecesAreOpaqueAndTheTintedOnesShareOneColour) {
  std::vector<std::pair<std::string, std::vector<ModelPiece>>> models;
  for (std::string_view id : spinnerModelIds) models.emplace_back(id, BuildSpinnerModel(id).pieces);
  models.emplace_back("Crown", BuildCrownModel().pieces);
  for (const auto& [id, pieces] : models)
    for (const ModelPiece& piece : pieces) {
      EXPECT_GE(piece.color.a, 0.999f) << id << " " << piece.name;
      if (piece.tinted) {
        EXPECT_EQ(piece.color, TintColor(pieces)) << id << " " << piece.name;
      }
    }
}

}  // namespace
}  // namespace whirl
