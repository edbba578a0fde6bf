#include "content/models/Obstacles.h"

#include <cmath>

#include <gtest/gtest.h>

#include "MeshChecks.h"

namespace whirl {
namespace {

TEST(Obstacles, EachHasValidPiecesAColliderAtSpinnerHeightAndOneMotion) {
  const auto obstacles = BuildObstacles();
  ASSERT_GE(obstacles.size(), 2u);
  ASSERT_LE(obstacles.size(), 3u);
  for (const ObstacleShape& shape : obstacles) {
    SCOPED_TRACE(shape.name);
    ASSERT_FALSE(shape.pieces.empty());
    Bounds drawn{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const ModelPiece& piece : shape.pieces) {
      ASSERT_TRUE(piece.mesh) << piece.name;
      testing_models::ExpectSolid(*piece.mesh, piece.name);
      const Bounds box = PlacedBounds(piece);
      drawn.min = glm::min(drawn.min, box.min);
      drawn.max = glm::max(drawn.max, box.max);
    }
    // The box that pushes spinners covers something drawn, spans a spinner's body (0.2 to 0.6 m
    // up) and is no bigger than what is drawn around it.
    const glm::vec3 low = shape.colliderCenter - 0.5f * shape.colliderSize;
    const glm::vec3 high = shape.colliderCenter + 0.5f * shape.colliderSize;
    EXPECT_LE(low.y, 0.3f);
    EXPECT_GE(high.y, 0.6f);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(low[axis], drawn.min[axis] - 0.05f) << "axis " << axis;
      EXPECT_LE(high[axis], drawn.max[axis] + 0.05f) << "axis " << axis;
    }
    EXPECT_GT(shape.period, 0.5f);
    EXPECT_NE(shape.rotateDegreesY != 0.0f, glm::length(shape.moveBy) > 0.0f) << "it turns or it slides";
    EXPECT_NEAR(shape.position.y, 0.0f, 1e-6f);
  }
}

// Wherever a sliding obstacle is along its way, it stays on an arena of 12 m radius.
TEST(Obstacles, SlidingOnesStayOnTheFloor) {
  for (const ObstacleShape& shape : BuildObstacles()) {
    if (shape.rotateDegreesY != 0.0f) continue;
    for (float t : {0.0f, 0.5f, 1.0f}) {
      const glm::vec3 at = shape.position + t * shape.moveBy;
      const float reach = 0.5f * glm::length(glm::vec2(shape.colliderSize.x, shape.colliderSize.z));
      EXPECT_LT(glm::length(glm::vec2(at.x, at.z)) + reach, 12.0f) << shape.name << " at " << t;
    }
  }
}

}  // namespace
}  // namespace whirl
