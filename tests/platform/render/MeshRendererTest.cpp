/*
 * Checks how a renderer matches submesh numbers to its material list and what the list holds after
 * construction. Results are compared by address, which shows that callers get the stored materials
 * and not copies.
 */
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

TEST(MeshRenderer, ASubmeshPastTheLastMaterialUsesTheLast) {
  Scene scene;
  auto mesh = std::make_shared<Mesh>(MakeBox());
  auto& renderer = scene.CreateObject("top").AddComponent<MeshRenderer>(
      mesh, std::vector<Material>{Material("lit", {1, 0, 0, 1}), Material("unlit", {0, 1, 0, 1})});
  EXPECT_EQ(renderer.MaterialFor(0), &renderer.materials[0]);
  EXPECT_EQ(renderer.MaterialFor(1), &renderer.materials[1]);
  // With two materials, index 7 is clamped to 1.
  EXPECT_EQ(renderer.MaterialFor(7), &renderer.materials[1]);
  EXPECT_EQ(&renderer.material(), &renderer.materials.front());
  // The list is public and can be emptied later, so callers of MaterialFor have to handle null.
  renderer.materials.clear();
  EXPECT_EQ(renderer.MaterialFor(0), nullptr);
}

TEST(MeshRenderer, EveryConstructorLeavesAtLeastOneMaterial) {
  Scene scene;
  GameObject& object = scene.CreateObject("parts");
  EXPECT_EQ(object.AddComponent<MeshRenderer>().materials.size(), 1u);
  const auto& single = object.AddComponent<MeshRenderer>(nullptr, Material("unlit", {0, 0, 1, 1}));
  ASSERT_EQ(single.materials.size(), 1u);
  EXPECT_EQ(single.material().shader(), "unlit");
  EXPECT_EQ(single.material().color(), glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace whirl
