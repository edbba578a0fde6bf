/*
 * Checks how a difficulty stage becomes a weighted draw of AI types, and how panel edits change
 * it. Init supplies the stages, SetCurrentDifficultyLevelSettings loads one into the weights by
 * position, and the draw list is built from those weights. Counts, fractions and list are views of
 * the same weights, so the tests compare them after each change. Loading a stage again overwrites
 * earlier edits of the positions it names.
 */
#include "progression/SettingsManager.h"

#include <algorithm>
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TuningRun.h"
#include "platform/log/Log.h"
#include "progression/Tovo.h"

namespace whirl {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

int CountOf(const std::vector<int>& list, int value) {
  return static_cast<int>(std::count(list.begin(), list.end(), value));
}

TEST(SettingsManager, AStageSetsTheCountsThePercentagesAndTheDrawList) {
  TuningRun run;
  run.Init("10,20,30,40");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);

  EXPECT_THAT(settings.currentDifficultyRawList, ElementsAre("10", "20", "30", "40"));
  EXPECT_EQ(settings.defaultCount, 10);
  EXPECT_EQ(settings.aggresiveCount, 20);
  EXPECT_EQ(settings.aggresive2Count, 30);
  EXPECT_EQ(settings.centerCount, 40);
  EXPECT_FLOAT_EQ(settings.defaultPercentage, 0.1f);
  EXPECT_FLOAT_EQ(settings.aggresivePercentage, 0.2f);
  EXPECT_FLOAT_EQ(settings.aggresive2Percentage, 0.3f);
  EXPECT_FLOAT_EQ(settings.centerPercentage, 0.4f);
  // Each position appears as often as its weight, so the size is the sum 10 + 20 + 30 + 40. Fatal,
  // because the checks below make sense only for a full list.
  ASSERT_EQ(settings.percentagesList.size(), 100u);
  EXPECT_TRUE(std::is_sorted(settings.percentagesList.begin(), settings.percentagesList.end()));
  for (int position = 0; position < 4; ++position)
    EXPECT_EQ(CountOf(settings.percentagesList, position), 10 * (position + 1));
}

// Loading a stage writes just the positions it names and clears nothing. The second stage has two
// parts, so positions 2 and 3 keep the 30 and 40 of the first, and the total is 170 instead of
// 100.
TEST(SettingsManager, AShorterStageLeavesTheLaterPositionsAtTheirEarlierWeights) {
  TuningRun run;
  run.Init("10,20,30,40/50,50");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);
  settings.SetCurrentDifficultyLevelSettings(2);

  EXPECT_THAT(settings.currentDifficultyRawList, ElementsAre("50", "50"));
  EXPECT_EQ(settings.percentagesList.size(), 170u);  // 50 + 50 + 30 + 40
  EXPECT_EQ(settings.defaultCount, 50);
  EXPECT_EQ(settings.aggresiveCount, 50);
  EXPECT_EQ(settings.aggresive2Count, 30);
  EXPECT_EQ(settings.centerCount, 40);
  EXPECT_EQ(CountOf(settings.percentagesList, 2), 30);
  EXPECT_EQ(CountOf(settings.percentagesList, 3), 40);
}

// A part that is no number, or is empty, weighs 0 but keeps its place. The fifth part has no count
// field of its own, yet it enters the draw list: two entries of 2 and five of 4 make 7.
TEST(SettingsManager, PartsThatAreNotNumbersAndPositionsPastTheFourthStillCount) {
  TuningRun run;
  run.Init("x,,2,0,5");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);
  EXPECT_EQ(settings.defaultCount, 0);
  EXPECT_EQ(settings.aggresiveCount, 0);
  EXPECT_EQ(settings.aggresive2Count, 2);
  EXPECT_EQ(CountOf(settings.percentagesList, 4), 5);  // the spawner reads 4 as the default type
  EXPECT_EQ(settings.percentagesList.size(), 7u);
}

TEST(SettingsManager, TheDrawFollowsTheMixOfTheCurrentStage) {
  TuningRun run;
  run.Init("0,3,0,1");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);
  std::vector<int> counts(4, 0);
  constexpr int draws = 4000;
  // The four counters suffice because this stage has four parts, so a draw lies between 0 and 3.
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(settings.GetRandomAITYPE())];
  EXPECT_EQ(counts[0], 0);
  EXPECT_EQ(counts[2], 0);
  // Weights 3 and 1 give shares of 3/4 and 1/4. With 4000 draws, 0.03 is more than four standard
  // deviations.
  EXPECT_NEAR(counts[1] / double{draws}, 0.75, 0.03);
  EXPECT_NEAR(counts[3] / double{draws}, 0.25, 0.03);
}

TEST(SettingsManager, AMixOrArenaTextWithoutAPositiveWeightDrawsZeroAndSaysSo) {
  LogCapture log;
  // The fixed seed lets the test compare the generator with a fresh one later on.
  TuningRun run(21u);
  run.Init("0,0,0,0", "0,-1");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);

  EXPECT_EQ(settings.GetRandomAITYPE(), 0);
  EXPECT_EQ(settings.GetRandomArenaPartsOnOff(), 0);
  // Both generators give the same next number only if the two draws above consumed none.
  EXPECT_EQ(run.device->random.Index(1000), Random(21u).Index(1000));  // nothing was drawn
  EXPECT_TRUE(log.Contains("The AI mix has no positive weight; its draw always gives 0", "Settings"));
  EXPECT_TRUE(
      log.Contains("The arena-parts draw has no positive weight; its draw always gives 0", "Settings"));
}

// The level is held between 1 and 7. Stage n has the single weight n, so defaultCount tells which
// stage was really loaded: level 12 gives 7, and levels 0 and -4 give 1.
TEST(SettingsManager, ALevelWithoutAStageUsesTheNearestOneAndSaysSo) {
  struct Case {
    int level;
    int usedLevel;
    int defaultCount;
  };
  for (const Case c : {Case{0, 1, 1}, Case{-4, 1, 1}, Case{12, 7, 7}}) {
    LogCapture log;
    TuningRun run;
    run.Init("1/2/3/4/5/6/7");
    run.settings->SetCurrentDifficultyLevelSettings(c.level);
    EXPECT_EQ(run.settings->defaultCount, c.defaultCount) << "level " << c.level;
    EXPECT_TRUE(log.Contains(
        fmt::format("Difficulty level {} has no stage; using level {}", c.level, c.usedLevel), "Settings"));
  }
}

TEST(SettingsManager, InitWithSetsTheControllersCountAndLoadsTheLevelsMix) {
  TuningRun run;
  run.Init("1,0,0,0/0,0,0,1");
  run.settings->oponnentCount = 9;
  int playerCount = 0;
  // The first argument is written to, receiving the opponent count; the second picks the stage,
  // here the one that holds only position 3.
  run.settings->InitWith(playerCount, 2);
  EXPECT_EQ(playerCount, 9);
  EXPECT_EQ(run.settings->centerCount, 1);
  EXPECT_EQ(run.settings->defaultCount, 0);
}

TEST(SettingsManager, APanelEditChangesTheMixAtOnceUntilTheNextLevelIsLoaded) {
  TuningRun run;
  run.Init("10,20,30,40");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);

  // Takes the position first and the new weight second. The count, the fraction and the list have
  // to follow without another load; 10 + 30 + 40 leaves 80 entries.
  settings.SetDictionaryValueWithID(1, 0);
  EXPECT_EQ(settings.aggresiveCount, 0);
  EXPECT_FLOAT_EQ(settings.aggresivePercentage, 0.0f);
  EXPECT_EQ(settings.GetDictionaryValueWith(1), 0);
  EXPECT_EQ(CountOf(settings.percentagesList, 1), 0);
  EXPECT_EQ(settings.percentagesList.size(), 80u);

  settings.SetDictionaryValueWithID(3, 250);  // weights need not add up to 100
  // The fraction is the weight over 100, not over the sum of all weights, so it can exceed 1. The
  // list grows to 10 + 30 + 250 = 290.
  EXPECT_FLOAT_EQ(settings.centerPercentage, 2.5f);
  EXPECT_EQ(settings.percentagesList.size(), 290u);

  settings.SetCurrentDifficultyLevelSettings(1);
  EXPECT_EQ(settings.aggresiveCount, 20);
  EXPECT_EQ(settings.centerCount, 40);
  EXPECT_EQ(settings.percentagesList.size(), 100u);
  EXPECT_EQ(settings.GetDictionaryValueWith(9), 0);  // never set
}

TEST(SettingsManager, AnOversizedPanelWeightIsCappedAndReported) {
  LogCapture log;
  TuningRun run;
  run.Init("1,1");
  run.settings->SetCurrentDifficultyLevelSettings(1);
  run.settings->SetDictionaryValueWithID(0, INT_MAX);
  // The count keeps the number as given; the cap applies only to how many entries the list gets.
  // The extra 1 in the size is the weight of position 1.
  EXPECT_EQ(run.settings->defaultCount, INT_MAX);
  EXPECT_EQ(run.settings->percentagesList.size(), std::size_t{Tovo::maxWeight} + 1);
  EXPECT_TRUE(log.Contains(fmt::format("The AI mix: a weight of {} counts as {}", INT_MAX, Tovo::maxWeight)));
}

TEST(SettingsManager, ReOrderListSortsByChanceKeepingKeyOrderOnTies) {
  TuningRun run;
  run.Init("30,10,30,20");
  SettingsManager& settings = *run.settings;
  settings.SetCurrentDifficultyLevelSettings(1);
  settings.ReOrderList();
  settings.ReOrderList();  // refilled, not appended
  // Each pair is a position and its fraction, lowest first. Positions 0 and 2 both have 0.3, so
  // the smaller key comes first.
  EXPECT_THAT(settings.orderedDictionary,
              ElementsAre(Pair(1, 0.1f), Pair(3, 0.2f), Pair(0, 0.3f), Pair(2, 0.3f)));
}

}  // namespace
}  // namespace whirl
