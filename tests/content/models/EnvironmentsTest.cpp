/*
 * These tests build all sceneries and check their meshes, their distance from the arena and
 * whether two builds agree. Positions are tested after each piece's matrix is applied, so the
 * limits hold for the scenery as placed around the origin.
 */
#include "content/models/Environments.h"

#include <set>

#include <gtest/gtest.h>

#include "MeshChecks.h"

namespace whirl {
namespace {

TEST(Environments, ThreeOrMoreSceneriesOfFewDrawCallsWithValidMeshes) {
  const auto environments = BuildEnvironments();
  ASSERT_GE(environments.size(), 3u);
  std::set<std::string> names;
  for (const EnvironmentShape& shape : environments) {
    SCOPED_TRACE(shape.name);
    // Inserting a name that is already in the set returns false, so duplicates fail here.
    EXPECT_TRUE(names.insert(shape.name).second);
    EXPECT_GE(shape.pieces.size(), 1u);
    EXPECT_LE(shape.pieces.size(), 40u);
    EXPECT_EQ(shape.backgroundColor.a, 1.0f);
    for (const ModelPiece& piece : shape.pieces) {
      ASSERT_TRUE(piece.mesh) << piece.name;
      testing_models::ExpectSolid(*piece.mesh, piece.name);
    }
  }
}

// Nothing stands on or near the arena, and nothing rises into the camera's view of it.
TEST(Environments, StayOutsideTheArenaAndBelowTheCamerasLineOfSight) {
  for (const EnvironmentShape& shape : BuildEnvironments())
    for (const ModelPiece& piece : shape.pieces) {
      const glm::mat4 m = PieceMatrix(piece);
      // Both start beyond any real value, so the first vertex sets them.
      float nearest = 1e9f, highest = -1e9f;
      for (const glm::vec3& p : piece.mesh->positions) {
        const glm::vec3 q(m * glm::vec4(p, 1.0f));
        // Height is left out: this is the distance from the vertical axis through the arena's
        // middle.
        nearest = std::min(nearest, glm::length(glm::vec2(q.x, q.z)));
        highest = std::max(highest, q.y);
      }
      // The small slack absorbs rounding from the matrix; a vertex placed exactly on the radius
      // may land a hair inside it.
      EXPECT_GE(nearest, EnvironmentShape::minRadius - 1e-3f) << shape.name << " " << piece.name;
      EXPECT_LE(highest, EnvironmentShape::maxHeight) << shape.name << " " << piece.name;
    }
}

TEST(Environments, TheSameSceneryEveryTime) {
  const auto a = BuildEnvironments(), b = BuildEnvironments();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].pieces.size(), b[i].pieces.size());
    for (std::size_t k = 0; k < a[i].pieces.size(); ++k) {
      // Compared without tolerance, so any randomness used in building has to start from the same
      // state on every call.
      EXPECT_EQ(a[i].pieces[k].localPosition, b[i].pieces[k].localPosition);
      EXPECT_EQ(a[i].pieces[k].mesh->positions, b[i].pieces[k].mesh->positions) << a[i].name;
      EXPECT_EQ(a[i].pieces[k].mesh->indices, b[i].pieces[k].mesh->indices) << a[i].name;
    }
  }
}

}  // namespace
}  // namespace whirl
