/*
 * Checks how the remote texts for difficulty and arena parts are split, padded and handed to the
 * settings. A slash separates the stages and a comma the weights within one. Tests set the remote
 * fields first and then call Init, which passes them on; the settings are read afterwards.
 */
#include "progression/RemoteManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TuningRun.h"
#include "progression/DifficultyLevels.h"

namespace whirl {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

TEST(RemoteManager, ThreeStagesArePaddedToSevenWithTheLastOne) {
  TuningRun run;
  run.Init("1,0,0,0/0,1,0,0/0,0,1,1");

  EXPECT_EQ(run.remote->difficultyDefault, "0,0,1,1");
  EXPECT_THAT(run.remote->difficultyPercentages,
              ElementsAre("1,0,0,0", "0,1,0,0", "0,0,1,1", "0,0,1,1", "0,0,1,1", "0,0,1,1", "0,0,1,1"));
  // Starts at the first padded level. The list repeats each position as often as its weight says,
  // so "0,0,1,1" gives one 2 and one 3.
  for (int level = 4; level <= difficultyLevelCount; ++level) {
    run.settings->SetCurrentDifficultyLevelSettings(level);
    EXPECT_THAT(run.settings->percentagesList, ElementsAre(2, 3)) << "level " << level;
  }
}

TEST(RemoteManager, MoreStagesThanLevelsAreAllKept) {
  TuningRun run;
  run.Init("1/2/3/4/5/6/7/8/9");
  EXPECT_EQ(run.remote->difficultyPercentages.size(), 9u);
  // The default is the last stage of the text, here the ninth, and not the one for the highest
  // level.
  EXPECT_EQ(run.remote->difficultyDefault, "9");
}

TEST(RemoteManager, AnEmptyDifficultyTextIsOneEmptyStageOnEveryLevel) {
  TuningRun run;
  run.Init("");
  EXPECT_EQ(run.remote->difficultyPercentages.size(), std::size_t{difficultyLevelCount});
  EXPECT_THAT(run.remote->difficultyPercentages, Each(""));
}

TEST(RemoteManager, AnArenaPartThatIsNotANumberWeighsNothing) {
  TuningRun run;
  run.Init("1", "x,3");
  // The unreadable part keeps its place with weight 0, so the 3 still belongs to position 1 and
  // every draw gives 1.
  EXPECT_THAT(run.remote->arenaPartsPercentages, ElementsAre(0, 3));
  EXPECT_THAT(run.settings->arenaPartsPercentagesList, ElementsAre(1, 1, 1));
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(run.settings->GetRandomArenaPartsOnOff(), 1);
}

TEST(RemoteManager, HandsEverySwitchAndRageValueToTheSettings) {
  // A pattern and its opposite, so that no two switches can be swapped unnoticed.
  for (const bool on : {true, false}) {
    TuningRun run;
    RemoteManager& remote = *run.remote;
    remote.arenaShrink = on;
    remote.rageOn = !on;
    remote.physicsChange = on;
    remote.normalModeReviveOn = !on;
    remote.joystickOn = on;
    remote.rageSpeed = 1.25f;
    remote.rageForce = 1.75f;
    remote.rageHapticHash = 417;
    run.Init("1");

    const SettingsManager& settings = *run.settings;
    EXPECT_EQ(settings.shrinkArena, on);
    EXPECT_EQ(settings.rageOn, !on);
    EXPECT_EQ(settings.physicsChange, on);
    EXPECT_EQ(settings.normalModeRevive, !on);
    EXPECT_EQ(settings.joystickOn, on);
    // Exact comparison is fine: 1.25 and 1.75 have exact binary forms.
    EXPECT_EQ(settings.rageSpeed, 1.25f);
    EXPECT_EQ(settings.rageForce, 1.75f);
    EXPECT_EQ(settings.rageHapticHash, 417);
  }
}

}  // namespace
}  // namespace whirl
