/*
 * Merges boxes under different transforms and checks the resulting vertices, indices, colours,
 * tints and normals, then checks which colour and tint array sizes a Mesh accepts. Parts are
 * passed as a mesh pointer, a matrix, a colour and a tint, and land in the merged mesh in that
 * order. FacesOut judges the winding of the merged triangles against their stored normals.
 */
#include "platform/render/MeshMerge.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Primitives.h"

namespace whirl {
namespace {

// Outward: the triangle's winding agrees with the normals stored at its corners.
bool FacesOut(const Mesh& mesh, std::size_t triangle) {
  // The triangle's three indices are consecutive. Testing the first corner's normal is enough
  // here, as a box has flat faces.
  const std::uint32_t* t = &mesh.indices[triangle * 3];
  const glm::vec3 &a = mesh.positions[t[0]], &b = mesh.positions[t[1]], &c = mesh.positions[t[2]];
  return glm::dot(glm::cross(b - a, c - a), mesh.normals[t[0]]) > 0.0f;
}

TEST(MeshMerge, PartsKeepTheirPlaceTheirColourAndTheirTint) {
  const Mesh box = MakeBox(glm::vec3(1.0f));
  // The matrix applies its rightmost factor first, so the box turns about its own centre and then
  // moves to x = 5. In the other order it would swing around the origin.
  const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f)),
                                       glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
  const Mesh merged =
      MergeMeshes("pair", {{&box, glm::mat4(1.0f), red, 0.0f}, {&box, turned, glm::vec4(1.0f), 1.0f}});

  ASSERT_TRUE(merged.IsValid());
  const std::size_t n = box.vertexCount();
  ASSERT_EQ(merged.vertexCount(), 2 * n);
  ASSERT_EQ(merged.indices.size(), 2 * box.indices.size());
  EXPECT_EQ(merged.submeshCount(), 1u);
  // The second part's indices point at its own vertices.
  EXPECT_EQ(merged.indices[box.indices.size()], box.indices.front() + n);
  // The first box spans -0.5 to 0.5 and the turned one 4.5 to 5.5 in x, so together they reach
  // from -0.5 to 5.5.
  EXPECT_LT(glm::length(merged.bounds().min - glm::vec3(-0.5f)), 1e-5f);
  EXPECT_LT(glm::length(merged.bounds().max - glm::vec3(5.5f, 0.5f, 0.5f)), 1e-5f);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(merged.colors[i], red);
    EXPECT_EQ(merged.tints[i], 0.0f);
    EXPECT_EQ(merged.colors[n + i], glm::vec4(1.0f));
    EXPECT_EQ(merged.tints[n + i], 1.0f);
    // A quarter turn about Z takes +X normals to +Y.
    const glm::vec3 expected(-box.normals[i].y, box.normals[i].x, box.normals[i].z);
    EXPECT_LT(glm::length(merged.normals[n + i] - expected), 1e-5f) << i;
  }
  for (std::size_t t = 0; t < merged.triangleCount(); ++t) EXPECT_TRUE(FacesOut(merged, t)) << t;
}

TEST(MeshMerge, AMirroredOrScaledPartStillFacesOutWithUnitNormals) {
  const Mesh box = MakeBox(glm::vec3(1.0f));
  // The determinant is -1 * 2 * 1 = -2. A negative one reverses the winding, so the merge has to
  // swap the index order to keep faces outward. The stretch in Y would also leave normals off unit
  // length unless they are normalised again.
  const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 2.0f, 1.0f));
  const Mesh merged = MergeMeshes("mirrored", {{&box, mirrored, glm::vec4(1.0f), 0.0f}});
  for (std::size_t t = 0; t < merged.triangleCount(); ++t) EXPECT_TRUE(FacesOut(merged, t)) << t;
  for (const glm::vec3& normal : merged.normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
}

TEST(MeshMerge, VertexColoursOfAPartMultiplyItsColourAndBrokenPartsAreLeftOut) {
  Mesh painted = MakeBox(glm::vec3(1.0f));
  painted.colors.assign(painted.vertexCount(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
  Mesh broken = MakeBox(glm::vec3(1.0f));
  // The index points far beyond the box's vertices, and the list is no longer a multiple of three,
  // so the mesh is not valid.
  broken.indices.push_back(9999);
  const Mesh merged =
      MergeMeshes("mixed", {{&painted, glm::mat4(1.0f), glm::vec4(1.0f, 0.5f, 1.0f, 1.0f), 0.0f},
                            {&broken, glm::mat4(1.0f), glm::vec4(1.0f), 0.0f},
                            {nullptr, glm::mat4(1.0f), glm::vec4(1.0f), 0.0f}});
  // Only the painted box contributes vertices: the invalid mesh and the null pointer are skipped
  // without spoiling the rest.
  ASSERT_EQ(merged.vertexCount(), painted.vertexCount());
  // Component by component, (0.5, 1, 1, 1) * (1, 0.5, 1, 1) = (0.5, 0.5, 1, 1).
  EXPECT_EQ(merged.colors.front(), glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
  EXPECT_TRUE(merged.IsValid());
}

// The GL layer reads one colour and one tint per vertex when the arrays are there.
TEST(Mesh, VertexColoursAndTintsAreEmptyOrOnePerVertex) {
  const Mesh box = MakeBox();
  struct Case {
    const char* name;
    // These are array lengths, not values; n - 1 and n + 1 probe both sides of the one accepted
    // non-zero length.
    std::size_t colors, tints;
    bool valid;
  };
  const std::size_t n = box.vertexCount();
  const Case cases[] = {
      {"neither", 0, 0, true},
      {"both", n, n, true},
      {"colours only", n, 0, true},
      {"a colour short", n - 1, 0, false},
      {"a tint too many", 0, n + 1, false},
  };
  for (const Case& c : cases) {
    Mesh mesh = box;
    mesh.colors.assign(c.colors, glm::vec4(1.0f));
    mesh.tints.assign(c.tints, 1.0f);
    EXPECT_EQ(mesh.IsValid(), c.valid) << c.name;
  }
}

}  // namespace
}  // namespace whirl
