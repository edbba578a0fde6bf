/*
 * Checks that a mesh without submeshes acts as one covering all indices, and that explicit ranges
 * decide validity.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include "platform/render/Primitives.h"

namespace whirl {
namespace {

TEST(Mesh, WithoutSubmeshesTheWholeIndexListIsOne) {
  const Mesh box = MakeBox();
  ASSERT_EQ(box.submeshCount(), 1u);
  EXPECT_EQ(box.submesh(0), (SubMesh{0, static_cast<std::uint32_t>(box.indices.size())}));
}

// A submesh outside the index list would make the GL layer draw past its buffer.
TEST(Mesh, SubmeshesMustBeWholeTrianglesInsideTheIndexList) {
  struct Case {
    const char* name;
    SubMesh part;
    bool valid;
  };
  const Mesh box = MakeBox();  // 36 indices
  const Case cases[] = {
      {"first half", {0, 18}, true},
      {"to the very end", {18, 18}, true},
      {"empty", {36, 0}, true},
      {"one past the end", {18, 21}, false},
      {"starts inside a triangle", {1, 3}, false},
      {"a partial triangle", {0, 4}, false},
      {"wraps around 32 bits", {0xFFFFFFF0u, 0x30u}, false},
  };
  // In the wrapping case, 0xFFFFFFF0 + 0x30 is 0x20 in 32 bits, or 32, which would pass a check
  // against 36. Start and count both divide by 3, so only a range check that cannot overflow
  // rejects it.
  for (const Case& c : cases) {
    Mesh mesh = box;
    mesh.submeshes = {{0, 18}, c.part};
    EXPECT_EQ(mesh.IsValid(), c.valid) << c.name;
    EXPECT_EQ(mesh.submeshCount(), 2u);
    EXPECT_EQ(mesh.submesh(1), c.part);
  }
}

}  // namespace
}  // namespace whirl
