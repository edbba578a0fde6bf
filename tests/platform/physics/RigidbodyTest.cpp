#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "PhysicsTestContext.h"

namespace whirl {
namespace {

TEST(Rigidbody, ASphereFallsOntoTheFloorAndRestsOnIt) {
  PhysicsTestContext context;
  context.CreateFloor();
  GameObject& sphere = context.CreateSphere({0.0f, 3.0f, 0.0f});
  context.Simulate(0.2);
  EXPECT_LT(sphere.transform().position().y, 3.0f - 0.1f);  // gravity pulls it down
  context.Simulate(3.0);
  EXPECT_NEAR(sphere.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(sphere.GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace whirl
