/*
 * Runs a manager's static Instance through real scenes: the first component of its type claims it,
 * a later one has its object destroyed, and the end of the scene clears it.
 */
#include "common/Singleton.h"

#include <gtest/gtest.h>

#include "common/IManager.h"

namespace whirl {
namespace {

class TestManager : public Singleton<TestManager>, public IManager {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

TEST(Singleton, TheFirstManagerRegistersAndASecondOneRemovesItself) {
  Scene scene;
  TestManager& first = scene.CreateObject("first").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance, &first);
  EXPECT_EQ(first.inits, 0);  // the base never starts a manager

  GameObject& second = scene.CreateObject("second");
  second.AddComponent<TestManager>();
  // Removal is only pending at this point; the object leaves during the next Frame, so the lookup
  // by name has to come after one.
  EXPECT_TRUE(second.destroyPending());
  scene.Frame(0.01);
  EXPECT_EQ(TestManager::Instance, &first);
  EXPECT_EQ(scene.Find("second"), nullptr);
}

TEST(Singleton, ANewSceneStartsWithNoManager) {
  {
    Scene scene;
    scene.CreateObject("m").AddComponent<TestManager>();
    ASSERT_NE(TestManager::Instance, nullptr);
  }
  EXPECT_EQ(TestManager::Instance, nullptr);
}

TEST(Singleton, ATemplateCopyRegistersTheFirstOfItsKindInTheScene) {
  Scene scene;
  // Two managers in one template, the root's added before the child's, so the root's must hold
  // Instance.
  const Prefab managers{"managers", [](GameObject& root) {
                          root.AddComponent<TestManager>();
                          root.scene().CreateObject("extra", &root.transform()).AddComponent<TestManager>();
                        }};
  GameObject& root = scene.Instantiate(managers);
  EXPECT_EQ(TestManager::Instance, root.GetComponent<TestManager>());
}

}  // namespace
}  // namespace whirl
