// The arena's look and obstacles before a match, and its size after a shrunken one.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "arena/Arena.h"
#include "arena/ArenaPart.h"
#include "data/DataManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "progression/RemoteManager.h"

namespace whirl {
namespace {

// Boot must come first in each test: the helpers reach the arena and the managers through pointers
// that belong to the booted game.
class ArenaTest : public ArenaRun {
 protected:
  /// The arena-parts draw always gives `outcome` (0 none, 1 an obstacle).
  static void TuneDraw(int outcome) {
    // All the weight goes on one entry, whose index is the outcome: {1, 0} can give only 0 and {0,
    // 1} only 1, so the random draw becomes certain. The list is set before the SettingsManager
    // call so that the call finds the new weights.
    RemoteManager::Instance->arenaPartsPercentages =
        outcome == 0 ? std::vector<int>{1, 0} : std::vector<int>{0, 1};
    SettingsManager::Instance->SetArenaPartsPercentages();
  }
  // Flags come in the order of arenaParts, so index i here is obstacle i there.
  static std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (const Ref<Transform>& part : Arena::current->arenaParts)
      shown.push_back(part->gameObject().activeSelf());
    return shown;
  }
};

TEST_F(ArenaTest, ALevelOnePlayerKeepsTheObstaclesAndFromLevelTwoTheDrawDecides) {
  Boot(GameMode::BattleRoyale);
  Arena& arena = *Arena::current;
  // With a single obstacle, "one shown" would look the same as the all-shown start, and a draw
  // that did nothing would pass.
  ASSERT_GE(arena.arenaParts.size(), 2u);
  struct Case {
    int level, draw;
    int shown;  // obstacles shown afterwards; -1: exactly as before
  };
  // Each of the first two levels of the table's -1 rows meets draw 1, which would hide all but one
  // obstacle if it counted; levels 2 and 5 meet both draws.
  const Case cases[] = {{1, 0, -1}, {1, 1, -1}, {0, 1, -1}, {2, 0, 0}, {2, 1, 1}, {5, 1, 1}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", draw " << c.draw);
    // A known start: every obstacle shown, none current.
    for (const Ref<Transform>& part : arena.arenaParts) part->gameObject().SetActive(true);
    // The row before may have left obstacles hidden and one current, so both are reset for each
    // row.
    arena.currentArenaPart = nullptr;
    DataManager::Instance->SetPlayerLevel(c.level);
    TuneDraw(c.draw);
    // Taken after the level and the draw are set, so that a difference can come only from
    // ChangeParts.
    const std::vector<bool> before = Shown();
    arena.ChangeParts();
    const std::vector<bool> after = Shown();
    if (c.shown < 0) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(arena.currentArenaPart, nullptr);
      continue;
    }
    int shown = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i]) {
        ++shown;
        // The current part must belong to the obstacle that is shown, not just be set.
        EXPECT_EQ(arena.currentArenaPart, arena.arenaParts[i]->gameObject().GetComponent<ArenaPart>());
      }
    EXPECT_EQ(shown, c.shown);
    if (c.shown == 0) {
      EXPECT_EQ(arena.currentArenaPart, nullptr);
    }
  }
}

TEST_F(ArenaTest, AfterADrawOfNoObstacleTheMatchStartsWithNoneAndNothingMoves) {
  Boot(GameMode::BattleRoyale);
  // Any level from two up lets the draw decide; at level one the obstacles would stay as they
  // were.
  DataManager::Instance->SetPlayerLevel(3);
  TuneDraw(0);
  Arena& arena = *Arena::current;
  arena.ChangeParts();
  // Recorded after the draw and before the match, then compared exactly, so even a slight movement
  // during play fails.
  std::vector<glm::vec3> poses;
  for (const Ref<Transform>& part : arena.arenaParts) poses.push_back(part->position());
  Start(2);  // the match start calls PlayPart
  run().Advance(2.0);
  EXPECT_EQ(arena.currentArenaPart, nullptr);
  for (std::size_t i = 0; i < arena.arenaParts.size(); ++i) {
    EXPECT_FALSE(arena.arenaParts[i]->gameObject().activeSelf()) << "obstacle " << i;
    EXPECT_EQ(arena.arenaParts[i]->position(), poses[i]) << "obstacle " << i;
  }
}

TEST_F(ArenaTest, TheFloorItsSecondMaterialAndTheRimShareOneColourAfterEveryChange) {
  Boot(GameMode::BattleRoyale);
  Arena& arena = *Arena::current;
  // At least two colours are needed for the last check, which wants more than one to turn up.
  ASSERT_GE(arena.colors.size(), 2u);
  ASSERT_GE(arena.mesh->materials.size(), 2u);
  std::vector<glm::vec4> seen;
  for (int i = 0; i < 40; ++i) {
    arena.ChangeTexture();
    const glm::vec4 floor = arena.mesh->materials[0].GetColor("_Color");
    EXPECT_EQ(arena.mesh->materials[1].GetColor("_Color"), floor) << "change " << i;
    EXPECT_EQ(arena.outMesh->materials[0].GetColor("_Color"), floor) << "change " << i;
    EXPECT_NE(std::find(arena.colors.begin(), arena.colors.end(), floor), arena.colors.end())
        << "change " << i;
    // Gathers the distinct colours. Two changes in a row may draw the same one, so the test asks
    // for variety over all forty and not for a new colour each time.
    if (std::find(seen.begin(), seen.end(), floor) == seen.end()) seen.push_back(floor);
  }
  EXPECT_GT(seen.size(), 1u) << "the colour is drawn anew each time";
}

TEST_F(ArenaTest, ContinueAfterAShrunkenMatchLeavesExactlyTheDefaultScaleForGood) {
  // Ended before the shrink began, while it ran, and after it stopped.
  for (const double endAt : {5.0, 30.0, 55.0}) {
    SCOPED_TRACE(testing::Message() << "ended " << endAt << " s in");
    // Each round boots a new game, so Arena::current is a different arena and its default scale is
    // read again.
    Boot(GameMode::BattleRoyale);
    ASSERT_TRUE(SettingsManager::Instance->shrinkArena);
    const glm::vec3 defaultScale = Arena::current->defaultScale;
    Start(2);
    // Parked, kinematic spinners do not knock each other about, so the match can run on until
    // EndMatch is called at the chosen time.
    Park();
    run().Advance(endAt);
    run().game().EndMatch();
    run().Advance(1.0);
    run().game().Continue();
    EXPECT_EQ(Arena::current->transform().localScale(), defaultScale);
    run().Advance(60.0);  // a stopped or pending shrink must not come back in the menu
    EXPECT_EQ(Arena::current->transform().localScale(), defaultScale);
    // The floor's texture tiling and offset have to return to 1 and 0 along with the scale.
    EXPECT_EQ(Arena::current->mesh->materials[0].mainTextureScale, glm::vec2(1.0f));
    EXPECT_EQ(Arena::current->mesh->materials[0].mainTextureOffset, glm::vec2(0.0f));
  }
}

}  // namespace
}  // namespace whirl
