/*
 * Turns tuning text into a TuningAsset, applies it to the managers of a TuningRun and checks what
 * they hold after their Init. The shipped file is tested for how its levels compare, a small
 * hand-written one for each key's way to its field, and broken variants of that one for their
 * error. Load finds tuning.json in a folder and Parse takes the text itself; both give a result
 * whose ok() is checked before its tuning is used.
 */
#include "content/TuningAsset.h"

#include <array>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "../progression/TuningRun.h"
#include "platform/log/Log.h"
#include "progression/DifficultyLevels.h"
#include "progression/Tovo.h"

namespace whirl {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

/// A scene whose managers took the tuning and ran their boot Init.
void Boot(TuningRun& run, const TuningAsset& tuning) {
  // ApplyTo comes first so that Init works on the tuning's values and not on those the managers
  // were made with.
  tuning.ApplyTo(*run.remote, *run.settings);
  run.remote->Init();
}

// The part of the current level's draw list that a count makes up: 3 of 12 entries give 0.25.
// Without the cast the division would be of whole numbers and give 0 for a share below 1. The list
// must not be empty, which the caller asserts first.
double Share(const SettingsManager& settings, int count) {
  return count / static_cast<double>(settings.percentagesList.size());
}

TEST(TuningAsset, TheShippedTuningMakesOpponentsHarderFromLevelOneToSeven) {
  const TuningAssetResult loaded = TuningAsset::Load(AppPaths::SourceAssetsDir());
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  TuningRun run;
  Boot(run, loaded.tuning);
  SettingsManager& settings = *run.settings;

  // Counted in the raw text, split at each '/', so that a level without a stage of its own shows
  // up here.
  std::vector<std::string> stages;
  Tovo::SplitRawRemoteSettingsStringWithChar('/', loaded.tuning.remote.difficultyRaw, stages);
  EXPECT_EQ(stages.size(), std::size_t{difficultyLevelCount});  // one stage per level, none padded

  // These are the two ends of a share, so the strict comparisons already bind level 1: it must
  // draw something other than the default and at least one hard entry.
  double lastDefault = 1.0;
  double lastHard = 0.0;
  for (int level = 1; level <= difficultyLevelCount; ++level) {
    // Levels count from 1. The list and the counts belong to the level set last, so both shares
    // are read after this call and before the next.
    settings.SetCurrentDifficultyLevelSettings(level);
    ASSERT_FALSE(settings.percentagesList.empty()) << "level " << level;
    const double defaultShare = Share(settings, settings.defaultCount);
    // The three hard kinds are summed, so one of them may fall from a level to the next as long as
    // the total rises.
    const double hardShare =
        Share(settings, settings.aggresiveCount + settings.aggresive2Count + settings.centerCount);
    // Strict on purpose: two neighbouring levels with equal shares fail too.
    EXPECT_LT(defaultShare, lastDefault) << "level " << level;
    EXPECT_GT(hardShare, lastHard) << "level " << level;
    if (level == 1) {
      EXPECT_GT(defaultShare, 0.5);
    }
    if (level == difficultyLevelCount) {
      EXPECT_GT(hardShare, 0.5);
    }
    lastDefault = defaultShare;
    lastHard = hardShare;
  }

  EXPECT_EQ(settings.oponnentCount, 9);
  EXPECT_TRUE(settings.use);
  EXPECT_TRUE(settings.useRevive);
  // Parse takes any number above 0; the shipped file is held to more, since a factor of 1 or less
  // fails here.
  EXPECT_GT(settings.rageSpeed, 1.0f);
  EXPECT_GT(settings.rageForce, 1.0f);
  // Some matches with a moving part and some without.
  ASSERT_EQ(run.remote->arenaPartsPercentages.size(), 2u);
  EXPECT_GT(run.remote->arenaPartsPercentages[0], 0);
  EXPECT_GT(run.remote->arenaPartsPercentages[1], 0);
}

// Each call parses a new copy, so a caller may change its own freely. The two rage numbers differ,
// so swapping them would show, and both are exact in binary, so they can be compared as floats
// with EXPECT_EQ.
Json ValidTuning() {
  return Json::parse(R"({
    "RemoteManager": {
      "difficultyRaw": "5,1,2,3/4,4",
      "arenaPartsRaw": "2,7",
      "arenaShrink": true,
      "rageOn": false,
      "physicsChange": true,
      "rageSpeed": 1.25,
      "rageForce": 2.5,
      "rageHapticHash": -12,
      "normalModeReviveOn": false,
      "joystickOn": true
    },
    "SettingsManager": {"use": false, "useRevive": true, "oponnentCount": 4}
  })");
}

TEST(TuningAsset, EveryKeyReachesItsOwnField) {
  const TuningAssetResult parsed = TuningAsset::Parse(ValidTuning().dump());
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  TuningRun run;
  Boot(run, parsed.tuning);

  const RemoteManager& remote = *run.remote;
  EXPECT_EQ(remote.difficultyRaw, "5,1,2,3/4,4");
  EXPECT_EQ(remote.arenaPartsRaw, "2,7");
  // The default is the last stage of the raw text: "5,1,2,3/4,4" leaves "4,4" after its '/'.
  EXPECT_EQ(remote.difficultyDefault, "4,4");
  const SettingsManager& settings = *run.settings;
  // Some values from the file's RemoteManager section are read from SettingsManager here, a few
  // under another name: arenaShrink arrives as shrinkArena and normalModeReviveOn as
  // normalModeRevive.
  EXPECT_TRUE(settings.shrinkArena);
  EXPECT_FALSE(settings.rageOn);
  EXPECT_TRUE(settings.physicsChange);
  EXPECT_EQ(settings.rageSpeed, 1.25f);
  EXPECT_EQ(settings.rageForce, 2.5f);
  EXPECT_EQ(settings.rageHapticHash, -12);
  EXPECT_FALSE(settings.normalModeRevive);
  EXPECT_TRUE(settings.joystickOn);
  EXPECT_FALSE(settings.use);
  EXPECT_TRUE(settings.useRevive);
  EXPECT_EQ(settings.oponnentCount, 4);
  // One entry for each unit of weight: "2,7" gives 2 + 7 = 9.
  EXPECT_EQ(settings.arenaPartsPercentagesList.size(), 9u);
}

TEST(TuningAsset, ABadFileSaysWhichKeyAndWhatIsWrong) {
  struct Case {
    const char* what;
    std::function<std::string()> text;
    const char* message;
  };
  // Makes a case's text from a valid tuning with one change, so that the change alone can be what
  // Parse refuses. The change is captured by value because the returned function runs later, in
  // the loop, when the parameter is gone.
  const auto with = [](std::function<void(Json&)> change) {
    return [change] {
      Json json = ValidTuning();
      change(json);
      return json.dump();
    };
  };
  // The key must be one the section already has: operator[] would add a new one, and the case
  // would then test the unknown-key error instead.
  const auto remote = [with](const char* key, Json value) {
    return with([key, value](Json& json) { json["RemoteManager"][key] = value; });
  };
  const auto settings = [with](const char* key, Json value) {
    return with([key, value](Json& json) { json["SettingsManager"][key] = value; });
  };
  // Stages and weights are counted from 1 in the messages: in "10,20/5,x" the x is weight 2 of
  // stage 2. Several values sit just past a limit, such as 10001 over 10000, 101 over 100 and -1
  // under 0. Others are valid JSON numbers that the field's type can't hold: 1e300 fits a double
  // but not a float, and 3000000000 is above the largest int, 2147483647.
  const std::array cases{
      Case{"not JSON", [] { return std::string("{\"RemoteManager\": "); }, "the tuning is not valid JSON"},
      Case{"a list", [] { return std::string("[]"); }, "the tuning must be an object"},
      Case{"an unknown section", with([](Json& json) { json["Extra"] = 1; }),
           "the tuning has an unknown key \"Extra\""},
      Case{"no settings", with([](Json& json) { json.erase("SettingsManager"); }),
           "the tuning has no \"SettingsManager\" object"},
      Case{"a misspelt key", with([](Json& json) { json["SettingsManager"]["oponentCount"] = 9; }),
           "\"SettingsManager\" has an unknown key \"oponentCount\""},
      Case{"a missing key", with([](Json& json) { json["RemoteManager"].erase("rageForce"); }),
           "\"RemoteManager\" has no \"rageForce\""},
      Case{"a switch as text", remote("arenaShrink", "yes"),
           "\"RemoteManager\".\"arenaShrink\" must be true or false"},
      Case{"stages as a list", remote("difficultyRaw", Json::array({1, 2})),
           "\"RemoteManager\".\"difficultyRaw\" must be a text"},
      Case{"a weight that is not a number", remote("difficultyRaw", "10,20/5,x"),
           "\"RemoteManager\".\"difficultyRaw\": stage 2 (\"5,x\"): weight 2 (\"x\") is not a whole number "
           "from 0 "
           "to 10000"},
      Case{"a negative weight", remote("difficultyRaw", "10,-5"), "stage 1 (\"10,-5\"): weight 2 (\"-5\")"},
      Case{"a weight past the largest", remote("difficultyRaw", "10001"), "weight 1 (\"10001\")"},
      Case{"an empty stage", remote("difficultyRaw", "1//1"), "stage 2 (\"\"): weight 1 (\"\")"},
      Case{"an all-zero stage", remote("difficultyRaw", "1/0,0"),
           "stage 2 (\"0,0\"): no weight is above 0, so there would be nothing to draw"},
      Case{"all-zero arena parts", remote("arenaPartsRaw", "0,0"),
           "\"RemoteManager\".\"arenaPartsRaw\" (\"0,0\"): no weight is above 0"},
      Case{"a zero rage speed", remote("rageSpeed", 0),
           "\"RemoteManager\".\"rageSpeed\" must be a number above 0"},
      Case{"a rage force as text", remote("rageForce", "1.5"),
           "\"RemoteManager\".\"rageForce\" must be a number above 0"},
      Case{"a rage force past float", remote("rageForce", 1e300), "\"rageForce\" must be a number above 0"},
      Case{"a hash past int", remote("rageHapticHash", 3000000000u),
           "\"RemoteManager\".\"rageHapticHash\" must be a whole number from -2147483648 to 2147483647"},
      Case{"negative opponents", settings("oponnentCount", -1),
           "\"SettingsManager\".\"oponnentCount\" must be a whole number from 0 to 100"},
      Case{"too many opponents", settings("oponnentCount", 101), "\"oponnentCount\" must be a whole number"},
      Case{"half an opponent", settings("oponnentCount", 2.5), "\"oponnentCount\" must be a whole number"},
  };
  for (const Case& c : cases) {
    const TuningAssetResult parsed = TuningAsset::Parse(c.text());
    EXPECT_FALSE(parsed.ok()) << c.what;
    // A message may be only part of the error, so a case can leave out the section and key that an
    // earlier one has spelt in full.
    EXPECT_THAT(parsed.error, HasSubstr(c.message)) << c.what;
  }
}

TEST(TuningAsset, LoadNamesTheFileThatIsMissingOrBad) {
  TempFolder assets;
  const TuningAssetResult missing = TuningAsset::Load(assets.path());
  EXPECT_FALSE(missing.ok());
  EXPECT_THAT(missing.error, HasSubstr((assets.path() / "tuning.json").string()));

  // An empty object is valid JSON, so reading gets as far as the sections. Both are absent, but
  // the exact comparison below expects only the first to be named, after the quoted path that Load
  // puts in front.
  assets.WriteFile("tuning.json", "{}");
  const TuningAssetResult bad = TuningAsset::Load(assets.path());
  EXPECT_EQ(bad.error, Log::Quoted((assets.path() / "tuning.json").string()) +
                           ": the tuning has no \"RemoteManager\" object");
}

}  // namespace
}  // namespace whirl
