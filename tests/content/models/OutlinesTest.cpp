/*
 * Compares signed areas, corner counts and radii to check the outline builders and the operations
 * on them: triangulation, inset and rotation. A shared list of named outlines, some with notches,
 * feeds the triangulation and winding tests. The remaining tests each build one small shape whose
 * answer can be worked out by hand.
 */
#include "content/models/Outlines.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

namespace whirl {
namespace {

struct OutlineCase {
  std::string name;
  Outline outline;
};

std::vector<OutlineCase> Outlines() {
  const std::vector<glm::vec2> spine = {{0, 0}, {0.3f, 0.1f}, {0.6f, 0.4f}, {0.7f, 0.9f}};
  // The two outlines listed by hand run clockwise with y up. The winding test skips them by name,
  // so renaming either one here would put it under that check.
  return {
      {"square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"L shape", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
      {"star", StarOutline(5, 1.0f, 0.35f)},
      {"gear", GearOutline(12, 0.62f, 0.52f)},
      {"rounded rectangle", RoundedRectOutline(2.0f, 1.0f, 0.3f)},
      {"ribbon", RibbonOutline(spine, std::vector<float>{0.3f, 0.25f, 0.1f, 0.0f})},
      {"circle", CircleOutline(1.0f, 40)},
  };
}

// The triangles cover the outline exactly once: their areas add up to its own, all wound its way.
TEST(Outlines, TriangulationCoversTheOutlineOnceInItsOwnDirection) {
  for (const OutlineCase& c : Outlines()) {
    SCOPED_TRACE(c.name);
    const float area = OutlineArea(c.outline);
    const auto triangles = Triangulate(c.outline);
    // Cutting a simple polygon of n corners uses n - 2 triangles, so the six-cornered L gives
    // four.
    EXPECT_EQ(triangles.size(), c.outline.size() - 2);
    float sum = 0.0f;
    for (const auto& t : triangles) {
      const Outline corners = {c.outline[t[0]], c.outline[t[1]], c.outline[t[2]]};
      const float part = OutlineArea(corners);
      // The product is positive only when both areas have the same sign, so one check serves
      // either winding; a triangle of zero area fails too.
      EXPECT_GT(part * area, 0.0f) << "a triangle wound the other way";
      sum += part;
    }
    EXPECT_NEAR(sum, area, std::abs(area) * 1e-4f);
  }
}

TEST(Outlines, ShapesRunThePositiveWay) {
  for (const OutlineCase& c : Outlines()) {
    if (c.name != "square" && c.name != "L shape") {
      EXPECT_GT(OutlineArea(c.outline), 0.0f) << c.name;
    }
  }
  EXPECT_NEAR(OutlineArea(RoundedRectOutline(2.0f, 1.0f, 0.0f)), 2.0f, 1e-5f);
  EXPECT_NEAR(OutlineArea(CircleOutline(1.0f, 400)), glm::pi<float>(), 1e-3f);
}

TEST(Outlines, InsetMovesEveryEdgeInwardByTheSameDistance) {
  const Outline square = RoundedRectOutline(1.0f, 1.0f, 0.0f);
  // Each side loses the distance at both ends: 0.8 x 0.8 = 0.64. A negative inset grows the square
  // instead, to 1.2 x 1.2 = 1.44.
  EXPECT_NEAR(OutlineArea(InsetOutline(square, 0.1f)), 0.64f, 1e-5f);
  EXPECT_NEAR(OutlineArea(InsetOutline(square, -0.1f)), 1.44f, 1e-5f);
}

TEST(Outlines, RotationTurnsTheWayPolarAnglesGrow) {
  const Outline turned = RotatedOutline(Outline{Polar(2.0f, 0.3f)}, 0.5f);
  const glm::vec2 expected = Polar(2.0f, 0.8f);
  EXPECT_NEAR(turned[0].x, expected.x, 1e-5f);
  EXPECT_NEAR(turned[0].y, expected.y, 1e-5f);
}

TEST(Outlines, AGearReachesItsOuterCircleOnlyOnItsTeeth) {
  const Outline gear = GearOutline(10, 1.0f, 0.8f, 0.3f, 3);
  int onTop = 0;
  for (const glm::vec2& p : gear) {
    const float r = glm::length(p);
    EXPECT_TRUE(std::abs(r - 1.0f) < 1e-5f || std::abs(r - 0.8f) < 1e-5f) << r;
    onTop += std::abs(r - 1.0f) < 1e-5f;
  }
  EXPECT_EQ(onTop, 30);  // three corners across each flat top
}

}  // namespace
}  // namespace whirl
