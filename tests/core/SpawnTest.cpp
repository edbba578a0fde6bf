// The opponents' behaviour types, names and hails, and what spawning falls back on when the
// shipped lists are missing.
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "core/GameManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

TEST(Spawn, EachMixPositionGivesItsBehaviourAndAnyOtherDrawIsOffensive) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  struct Case {
    int position;
    Spinner::AIType type;
  };
  SettingsManager& settings = *SettingsManager::Instance;
  settings.use = true;
  settings.oponnentCount = 3;
  for (const Case& c : std::vector<Case>{{0, Spinner::AIType::offansive},
                                         {1, Spinner::AIType::aggresive},
                                         {2, Spinner::AIType::aggresive2},
                                         {3, Spinner::AIType::center}}) {
    for (int id = 0; id < 4; ++id) settings.SetDictionaryValueWithID(id, id == c.position ? 100 : 0);
    run.players().Reset();
    run.game().Spawn();
    const std::vector<ObjectRef>& players = run.players().players;
    ASSERT_EQ(players.size(), 3u);
    for (const ObjectRef& entry : players)
      EXPECT_EQ(PlayersManager::SpinnerOf(entry)->baseType, c.type) << "mix position " << c.position;
  }
}

TEST(Spawn, WithNoOpponentsNothingIsSpawnedAndNothingIsAnnounced) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 0;
  run.menu().JoinedDisplayCount(7);
  run.menu().OnPlayButtonPressed();
  run.Advance(1.0);
  EXPECT_EQ(run.players().players.size(), 1u);
  EXPECT_EQ(run.menu().JoinedDisplayCount(), 7);
}

/// A match controller alone, on an assets folder of the test's own.
class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.AddSystem<Device>(AppPaths::Resolve(folder.path() / "data", folder.path()), 5u);
    game = &scene.CreateObject("Managers").AddComponent<GameManager>();
  }
  TempFolder folder;
  Scene scene;
  GameManager* game = nullptr;
};

TEST_F(Lists, EveryLineOfTheNamesFileThatAPlayerCouldTakeIsAName) {
  // Windows line ends, a blank line, a final line feed, a line too long for a name and one with
  // a control character.
  folder.WriteFile("Names.txt", "Ada\r\nBo \r\n\r\nA name far too long for a label\nTab\there\nCy\n");
  LogCapture log;
  game->SetPossibleNamesList();
  EXPECT_EQ(game->possibleNames, (std::vector<std::string>{"Ada", "Bo", "Cy"}));
  EXPECT_EQ(log.lines().size(), 1u) << "one line counts what was left out";
}

TEST_F(Lists, AMissingOrEmptyNamesFileFallsBackOnBuiltInNames) {
  for (bool present : {false, true}) {
    if (present) folder.WriteFile("Names.txt", "");
    LogCapture log;
    game->SetPossibleNamesList();
    EXPECT_TRUE(game->possibleNames.empty());
    ASSERT_EQ(log.lines().size(), 1u) << "one line says why";
    EXPECT_THAT(log.lines()[0].message,
                ::testing::StartsWith(present ? "The names file is empty; opponents"
                                              : "The names file was not read (file not found"));
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(game->GetRandomName());
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_FALSE(drawn.contains(""));
  }
}

TEST_F(Lists, WithoutHailsTheEndScreenStillGetsOne) {
  LogCapture log;
  game->SetPossibleHails();  // no language table at all: the text reads "N/A"
  EXPECT_TRUE(game->possibleHails.empty());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(game->GetRandomHail().empty());
}

TEST(Spawn, TheShippedNamesAreManyAndTheHailsCommaSeparated) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  EXPECT_GE(run.game().possibleNames.size(), 150u);
  EXPECT_GE(run.game().possibleHails.size(), 3u);
  for (const std::string& hail : run.game().possibleHails) EXPECT_FALSE(hail.empty());
}

}  // namespace
}  // namespace whirl
