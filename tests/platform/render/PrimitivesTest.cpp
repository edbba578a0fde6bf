/*
 * Runs the generated shapes through shared checks on validity, unit normals, texture coordinates,
 * winding and size, then tests details of single shapes and of Mesh itself. A ShapeCase pairs a
 * generator with the box it should fill, and the parameterised tests call the generator afresh, so
 * they share no mesh. Adding a case to the list at the suite's instantiation subjects it to all
 * three TEST_P checks.
 */
#include "platform/render/Primitives.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace whirl {
namespace {

struct ShapeCase {
  std::string name;
  std::function<Mesh()> make;
  Bounds expected;
};

// Keeps ctest's listing readable: the case's name instead of its bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Primitive, IsWellFormedWithUnitNormalsAndUvsInRange) {
  const Mesh mesh = GetParam().make();
  // An assertion that stops the test, because the loop below indexes normals and uvs by vertex
  // number and needs arrays of full length.
  ASSERT_TRUE(mesh.IsValid());
  ASSERT_GT(mesh.triangleCount(), 0u);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-5f) << "vertex " << i;
    EXPECT_GE(mesh.uvs[i].x, 0.0f);
    EXPECT_LE(mesh.uvs[i].x, 1.0f);
    EXPECT_GE(mesh.uvs[i].y, 0.0f);
    EXPECT_LE(mesh.uvs[i].y, 1.0f);
  }
}

// Back-face culling drops triangles whose winding disagrees with their normals; a flipped
// primitive would be drawn inside out.
TEST_P(Primitive, EveryTriangleWindsTowardItsNormals) {
  const Mesh mesh = GetParam().make();
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const glm::vec3 facing =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // A triangle without area has a zero cross product and no facing, so it is ruled out before
    // the direction is judged.
    ASSERT_GT(glm::length(facing), 0.0f) << "degenerate triangle " << t / 3;
    // Corner normals differ on curved shapes; their sum gives one direction for the whole
    // triangle, and its length does not affect the sign of the dot product.
    const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    EXPECT_GT(glm::dot(facing, normal), 0.0f) << "triangle " << t / 3;
  }
}

TEST_P(Primitive, FillsItsNominalBox) {
  // Held by value, since the mesh that make returns is a temporary that is gone after this
  // statement.
  const Bounds box = GetParam().make().bounds();
  const Bounds& want = GetParam().expected;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(box.min[axis], want.min[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(box.max[axis], want.max[axis], 1e-4f) << "axis " << axis;
  }
}

// The last argument turns the case name into the test's suffix, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(
        ShapeCase{
            "Sphere", [] { return MakeSphere(0.5f, 32, 16); }, {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}},
        ShapeCase{"CoarseSphere", [] { return MakeSphere(2.0f, 4, 2); }, {{-2, -2, -2}, {2, 2, 2}}},
        ShapeCase{"Cylinder",
                  [] { return MakeCylinder(0.5f, 2.0f, 48, true); },
                  {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}}},
        ShapeCase{"OpenTube",
                  [] { return MakeCylinder(1.0f, 0.5f, 12, false); },
                  {{-1, -0.25f, -1}, {1, 0.25f, 1}}},
        ShapeCase{"Box",
                  [] {
                    // The arguments are full edge lengths centred on the origin: {1, 2, 3} reaches
                    // 0.5, 1 and 1.5 along the axes.
                    return MakeBox({1, 2, 3});
                  },
                  {{-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}}},
        ShapeCase{"Plane", [] { return MakePlane(4, 2, 3); }, {{-2, 0, -1}, {2, 0, 1}}},
        ShapeCase{"Ring", [] { return MakeRing(0.8f, 1.0f, 64); }, {{-1, 0, -1}, {1, 0, 1}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& shape) { return shape.param.name; });

TEST(Primitives, SphereVerticesLieOnTheSurface) {
  const Mesh mesh = MakeSphere(1.5f, 24, 12);
  for (const glm::vec3& p : mesh.positions) EXPECT_NEAR(glm::length(p), 1.5f, 1e-5f);
}

TEST(Primitives, RingUvRunsAroundAndAcross) {
  const Mesh mesh = MakeRing(1.0f, 2.0f, 8);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    const float r = glm::length(mesh.positions[i]);
    // Vertices sit at radius 1 or 2, so 1.5 separates the inner rim, with v = 0, from the outer
    // one, with v = 1.
    EXPECT_FLOAT_EQ(mesh.uvs[i].y, r < 1.5f ? 0.0f : 1.0f);
  }
}

TEST(Mesh, InvalidWhenAnIndexLeavesTheVertices) {
  Mesh mesh = MakeBox();
  // Valid indices end at vertexCount - 1, so this is the smallest one out of range.
  mesh.indices.back() = static_cast<std::uint32_t>(mesh.vertexCount());
  EXPECT_FALSE(mesh.IsValid());
  // Starting from a new box leaves the missing uv as the only defect.
  mesh = MakeBox();
  mesh.uvs.pop_back();
  EXPECT_FALSE(mesh.IsValid());
}

TEST(Mesh, MarkModifiedMovesTheVersion) {
  Mesh mesh = MakeBox();
  const auto before = mesh.version();
  mesh.MarkModified();
  EXPECT_NE(mesh.version(), before);
}

}  // namespace
}  // namespace whirl
