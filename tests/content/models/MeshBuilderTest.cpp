/*
 * These tests cover the way from loose triangles to finished solids. A MeshBuilder collects
 * triangles, drops those without area, and Build smooths or splits the normals by a crease angle
 * in degrees. The shape functions are then judged by results that can be worked out by hand:
 * bounds, closedness and enclosed volume.
 */
#include "content/models/MeshBuilder.h"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "MeshChecks.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
#include "platform/render/Primitives.h"

namespace whirl {
namespace {

using testing_models::ExpectSolid;

TEST(MeshBuilder, CornersOfAFaceMeetingAtMoreThanTheCreaseStayHard) {
  MeshBuilder builder("Box");
  builder.Append(MakeBox(glm::vec3(1.0f)));
  // The faces of a box meet at 90°, above the crease of 30°, so no corner is shared: 6 faces with
  // 4 corners each make 24 vertices.
  const Mesh hard = builder.Build(30.0f);
  EXPECT_EQ(hard.vertexCount(), 24u);  // each corner once per face
  // For a unit vector the absolute components add up to 1 only when it lies along an axis.
  for (const glm::vec3& n : hard.normals)
    EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.0f, 1e-5f) << "a face normal";

  // A crease of 100° is above 90°, so all three faces at a corner blend into one normal, (1, 1, 1)
  // / √3 apart from signs, about 0.577 in each component.
  const Mesh soft = builder.Build(100.0f);
  for (const glm::vec3& n : soft.normals)
    EXPECT_NEAR(std::abs(n.x), 1.0f / std::sqrt(3.0f), 1e-4f) << "the corner's three faces blended";
  ExpectSolid(soft, "soft box");
}

TEST(MeshBuilder, DropsTrianglesWithoutAreaAndMovesAppendedOnes) {
  MeshBuilder builder("Strip");
  builder.Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {}, {}, {});  // a line
  EXPECT_EQ(builder.triangleCount(), 0u);
  builder.Append(MakeBox(glm::vec3(1.0f)), glm::translate(glm::mat4(1.0f), {5, 0, 0}));
  const Mesh moved = builder.Build(0.0f);
  EXPECT_EQ(moved.triangleCount(), 12u);
  EXPECT_NEAR(moved.bounds().center().x, 5.0f, 1e-6f);
}

TEST(MeshBuilder, RecenterReturnsWhereTheMiddleWas) {
  MeshBuilder builder("Box");
  builder.Append(MakeBox({2, 2, 2}), glm::translate(glm::mat4(1.0f), {1, 2, 3}));
  Mesh mesh = builder.Build(0.0f);
  // Recenter moves the mesh itself and returns the old middle, which a caller needs to put the
  // piece back where it was.
  EXPECT_EQ(Recenter(mesh), glm::vec3(1, 2, 3));
  EXPECT_EQ(mesh.bounds().center(), glm::vec3(0.0f));
}

struct VolumeCase {
  const char* name;
  Mesh mesh;
  // The tolerance is multiplied by this, so the ball, at about 4.19 with a share of 0.03, may be
  // off by about 0.126.
  float volume;     // of the exact shape the mesh approximates
  float tolerance;  // share of the volume
};

// Each solid encloses the volume of the shape it stands for: a wrong winding gives a negative
// volume, a missing cap or a doubled wall a wrong one.
TEST(ModelShapes, EachSolidIsClosedAndEnclosesItsShapesVolume) {
  const float pi = glm::pi<float>();
  const Outline square = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  const Outline star = StarOutline(5, 1.0f, 0.4f);
  // The width shrinks to 0 at the last point, so the arm ends in a tip, which tests the closing of
  // a pointed end.
  const Outline arc = RibbonOutline(std::vector<glm::vec2>{{0, 0}, {0.5f, 0.2f}, {1, 0.8f}, {1.2f, 1.6f}},
                                    std::vector<float>{0.4f, 0.3f, 0.2f, 0.0f});
  // The sign of an outline's area depends on the direction it runs, and only the size matters
  // here.
  const float starArea = std::abs(OutlineArea(star));
  // The volumes come from the exact formulas. The ring is π(2² - 1²) · 1 = 3π, the cone π · 1² · 3
  // / 3 = π, and the bevelled cube 1 - 0.04 + 0.0027, about 0.963. Round shapes get a wider
  // tolerance because flat facets only approximate them, while the unbevelled prisms are exact but
  // for rounding.
  VolumeCase cases[] = {
      {"lathe cylinder", MakeLathe("Cylinder", Profile{{0.5f, 0.0f}, {0.5f, 1.0f}}, 64), pi * 0.25f, 0.01f},
      {"lathe cone", MakeLathe("Cone", Profile{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 3.0f}}, 64), pi, 0.01f},
      {"ring loop", MakeLatheLoop("Ring", RectLoop(1.0f, 2.0f, 0.0f, 1.0f), 64), pi * 3.0f, 0.01f},
      {"ball", MakeBall("Ball", 1.0f, 32, 16), 4.0f / 3.0f * pi, 0.03f},
      {"gem", MakeGem("Gem", 1.0f, 1.0f, 0.0f, 64), pi / 3.0f, 0.01f},
      {"square slab", MakeExtrusion("Slab", square, BeveledSlab(0.0f, 2.0f, 0.0f)), 2.0f, 1e-4f},
      {"bevelled square", MakeExtrusion("Bevel", square, BeveledSlab(0.0f, 1.0f, 0.1f)),
       // the cube less its eight bevelled edges, each a prism 0.005 m² across, plus the corners back
       1.0f - 8.0f * 0.005f + 8.0f * (0.1f * 0.1f * 0.1f / 3.0f), 0.01f},
      {"star prism", MakeExtrusion("Star", star, BeveledSlab(0.0f, 0.5f, 0.0f)), starArea * 0.5f, 1e-4f},
      {"curved arm", MakeExtrusion("Arm", arc, BeveledSlab(0.0f, 1.0f, 0.0f)), std::abs(OutlineArea(arc)),
       1e-4f},
  };
  for (const VolumeCase& c : cases) {
    // Closedness comes first, since the signed volume means little for a surface with holes.
    ExpectSolid(c.mesh, c.name);
    EXPECT_NEAR(SignedVolume(c.mesh), c.volume, c.volume * c.tolerance) << c.name;
  }
}

TEST(ModelShapes, ALatheTurnsItsProfileAroundTheYAxis) {
  // 24 segments divide by four, so a ring with a corner on one axis has corners on all of them,
  // and the widest radius, 0.6, shows in full along both x and z.
  const Mesh mesh = MakeLathe("Vase", Profile{{0.2f, 0.0f}, {0.6f, 0.5f}, {0.3f, 1.0f}}, 24);
  const Bounds box = mesh.bounds();
  EXPECT_NEAR(box.min.y, 0.0f, 1e-6f);
  EXPECT_NEAR(box.max.y, 1.0f, 1e-6f);
  EXPECT_NEAR(box.max.x, 0.6f, 1e-5f);
  EXPECT_NEAR(box.min.z, -0.6f, 1e-5f);
}

}  // namespace
}  // namespace whirl
