/*
 * Checks how a Transform turns local values into a world pose through its parents, and how that
 * pose and its version react to moves and reparenting. Each test builds a small hierarchy in its
 * own Scene, changes it through setters and reads the world values back, often after an earlier
 * read so that a stale cached pose would show. Positions are compared with a tolerance because
 * they pass through quaternion arithmetic.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace whirl {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseComposesThroughParents) {
  Scene scene;
  Transform& parent = scene.CreateObject("p").transform();
  Transform& child = scene.CreateObject("c", &parent).transform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});  // +Z turns toward +X
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0),
  // and moves by 10 to (12, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});

  parent.SetLocalPosition({0, 5, 0});  // the child's cached pose follows
  ExpectNear(child.position(), {2, 5, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseWhenAsked) {
  Scene scene;
  Transform& parent = scene.CreateObject("p").transform();
  parent.SetLocalPosition({3, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& t = scene.CreateObject("t").transform();
  t.SetLocalPosition({5, 1, 0});

  t.SetParent(&parent, true);
  ExpectNear(t.position(), {5, 1, 0});
  // The local position is solved from the world one: (5 - 3) / 2 = 1 and (1 - 0) / 2 = 0.5.
  ExpectNear(t.localPosition(), {1, 0.5f, 0});

  t.SetParent(nullptr, false);
  // With false the local values are kept instead, so the same numbers now count as world
  // coordinates and the object jumps.
  ExpectNear(t.position(), {1, 0.5f, 0});
}

TEST(Transform, RefusesAParentInsideItsOwnSubtree) {
  Scene scene;
  Transform& a = scene.CreateObject("a").transform();
  Transform& b = scene.CreateObject("b", &a).transform();
  // Accepting this would close a loop, and any walk up the parents would never end. The call
  // leaves both links as they were.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Transform, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}};
  for (const glm::vec3& degrees : cases) {
    const glm::quat q = QuatFromEuler(degrees);
    const glm::quat back = QuatFromEuler(EulerFromQuat(q));
    // q and -q are the same rotation, so the dot product may be 1 or -1. Comparing rotations
    // rather than angles also allows for different angles that describe one rotation, as {80, 200,
    // 350} may.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f)
        << degrees.x << " " << degrees.y << " " << degrees.z;
  }
  ExpectNear(EulerFromQuat(QuatFromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  Scene scene;
  Transform& t = scene.CreateObject("t").transform();
  t.SetPosition({0, 10, -10});
  t.LookAt({0, 0, 0});
  // From (0, 10, -10) to the origin the direction is (0, -10, 10), halfway between down and ahead,
  // hence the 45 degrees of pitch below.
  ExpectNear(t.forward(), glm::normalize(glm::vec3(0, -1, 1)));
  EXPECT_NEAR(t.eulerAngles().x, 45.0f, 1e-3f);  // positive pitch looks down
}

TEST(Transform, VersionChangesWhenAnAncestorMoves) {
  Scene scene;
  Transform& parent = scene.CreateObject("p").transform();
  Transform& child = scene.CreateObject("c", &parent).transform();
  const auto before = child.version();
  parent.SetLocalScale({0.5f, 0.5f, 0.5f});
  EXPECT_NE(child.version(), before);
}

// The world pose is cached and checked against the chain's count: a grandchild follows its
// grandparent, and the count only grows, through a move to a parent with a smaller count too.
TEST(Transform, ACachedPoseFollowsAnyAncestorAndTheVersionOnlyGrows) {
  Scene scene;
  Transform& top = scene.CreateObject("top").transform();
  Transform& middle = scene.CreateObject("middle", &top).transform();
  Transform& leaf = scene.CreateObject("leaf", &middle).transform();
  leaf.SetLocalPosition({1, 0, 0});
  ExpectNear(leaf.position(), {1, 0, 0});
  top.SetPosition({0, 5, 0});
  ExpectNear(leaf.position(), {1, 5, 0});
  middle.SetLocalScale({2, 2, 2});
  ExpectNear(leaf.position(), {2, 5, 0});

  Transform& fresh = scene.CreateObject("fresh").transform();  // a count far below the leaf's
  // Raises the leaf's count through its ancestors and ends with top at z = 4, which is where the 4
  // in the expected position comes from.
  for (int i = 0; i < 5; ++i) top.SetPosition({0, 5, static_cast<float>(i)});
  unsigned long long seen = leaf.version();
  leaf.SetParent(&fresh);
  // Fails if the version were just the sum along the new, shorter chain, since a reader comparing
  // versions could then mistake an old pose for a current one.
  EXPECT_GT(leaf.version(), seen);
  ExpectNear(leaf.position(), {2, 5, 4});  // the world pose stays
  seen = leaf.version();
  fresh.SetPosition({1, 1, 1});
  EXPECT_GT(leaf.version(), seen);
  leaf.SetParent(nullptr);
  // The move of fresh already took the count to at least seen + 1, so the detach has to add to it
  // again.
  EXPECT_GT(leaf.version(), seen + 1);
  // Following fresh by (1, 1, 1) took the leaf from (2, 5, 4) to here, and detaching keeps that
  // world position.
  ExpectNear(leaf.position(), {3, 6, 5});
}

TEST(Transform, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
  Scene scene;
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& t = scene.CreateObject("t");
  t.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(t.activeInHierarchy());
  t.transform().SetParent(nullptr);
  // The object's own flag was never changed, so leaving the inactive parent is enough to make it
  // active again.
  EXPECT_TRUE(t.activeInHierarchy());
}

}  // namespace
}  // namespace whirl
