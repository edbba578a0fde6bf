/*
 * These tests build the crown and its floor marker and check their shape and size. The crown's
 * pieces are merged into one box, which must agree with the width and height the shape itself
 * reports, and those must lie within fixed limits.
 */
#include "content/models/CrownModel.h"

#include <gtest/gtest.h>

#include "MeshChecks.h"

namespace whirl {
namespace {

using testing_models::ExpectSolid;

TEST(CrownModel, AGoldenCrownAboutNinetyCentimetresWideStandingOnItsFoot) {
  const CrownShape crown = BuildCrownModel();
  ASSERT_GE(crown.pieces.size(), 4u);
  // Starting inside out, the box takes the first piece's bounds whole and grows from there.
  glm::vec3 low(1e9f), high(-1e9f);
  bool gold = false;
  for (const ModelPiece& piece : crown.pieces) {
    ASSERT_TRUE(piece.mesh) << piece.name;
    ExpectSolid(*piece.mesh, piece.name);
    // The placed bounds matter here, because a mesh's own bounds leave out where its piece sits in
    // the crown.
    const Bounds box = PlacedBounds(piece);
    low = glm::min(low, box.min);
    high = glm::max(high, box.max);
    // One gold piece is enough; the others may have other colours.
    gold |= piece.color.r > 0.9f && piece.color.g > 0.6f && piece.color.b < 0.4f;
    EXPECT_FALSE(piece.tinted) << "the crown keeps its own colours";
  }
  EXPECT_TRUE(gold);
  EXPECT_NEAR(low.y, 0.0f, 0.03f) << "its foot at the origin";
  EXPECT_NEAR(high.y, crown.height, 1e-4f);
  EXPECT_NEAR(high.x - low.x, crown.width, 0.05f);
  EXPECT_GE(crown.width, 0.8f);
  EXPECT_LE(crown.width, 1.0f);
  EXPECT_GE(crown.height, 0.4f);
  EXPECT_LE(crown.height, 0.8f);
}

TEST(CrownModel, TheIndicatorIsAThinMarkerLyingOnTheFloorAroundTheCrown) {
  const auto marker = BuildIndicatorMesh();
  ASSERT_TRUE(marker);
  ExpectSolid(*marker, "indicator");
  const Bounds box = marker->bounds();
  EXPECT_NEAR(box.min.y, 0.0f, 1e-5f);
  EXPECT_LE(box.max.y, 0.03f);
  EXPECT_GT(box.size().x, 1.6f);
  EXPECT_LT(box.size().x, 3.0f);
  // Nothing in the middle, where the crown's shadow and the floor show through.
  for (const glm::vec3& p : marker->positions) EXPECT_GT(glm::length(glm::vec2(p.x, p.z)), 0.7f);
}

}  // namespace
}  // namespace whirl
