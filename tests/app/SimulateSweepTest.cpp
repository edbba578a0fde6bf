// Sweeps over seeds spread as shards: the shards' documents merged are the sweep run whole (its
// matches and their summary; the timings are each run's own), and documents that are not shards
// of one sweep are refused with the reason.
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "app/SimulateSweep.h"

namespace whirl {
namespace {

using Json = nlohmann::json;

/// The document without what the wall clock decides.
Json Untimed(Json document) {
  // Works on its own copy and goes down through objects and arrays, so a timing is dropped at any
  // depth. Erasing a key that is absent does nothing, and plain values come back unchanged.
  if (document.is_object()) {
    for (const char* timed : {"wallSeconds", "bootWallSeconds", "matchWallSeconds",
                              "gameSecondsPerWallSecond", "fixedStepsPerSecond"})
      document.erase(timed);
    // The keys are erased before this loop, as erasing during it would invalidate its iterator.
    for (auto& [key, value] : document.items()) value = Untimed(value);
  } else if (document.is_array()) {
    for (Json& entry : document) entry = Untimed(entry);
  }
  return document;
}

std::string Sweep(const std::string& seeds) {
  const auto run = testing::RunProcess(
      WHIRL_BINARY, {"simulate", "--seeds", seeds, "--matches", "2", "--opponents", "4", "--json"});
  // EXPECT rather than ASSERT, which can't be used in a function that returns a value; after a
  // failure the output is still returned.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.output;
}

TEST(SimulateSweep, ShardsMergedInAnyOrderAreTheSweepRunWhole) {
  const TempFolder folder;
  const Json whole = Json::parse(Sweep("1..4"));
  ASSERT_EQ(whole["runs"].size(), 4u);
  // Four seeds of two matches each.
  EXPECT_EQ(whole["summary"]["matches"], 8);
  std::vector<std::string> files;
  // Out of order and of unequal length, yet together they cover seeds 1 to 4 exactly once.
  for (const char* shard : {"4..4", "1..1", "2..3"}) {
    files.push_back((folder.path() / (std::string(shard) + ".json")).string());
    std::ofstream(files.back()) << Sweep(shard);
  }
  std::vector<std::string> arguments{"simulate", "merge"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  const auto merged = testing::RunProcess(WHIRL_BINARY, arguments);
  ASSERT_EQ(merged.exitCode, 0) << merged.output;
  EXPECT_EQ(Untimed(Json::parse(merged.output)), Untimed(whole));
}

TEST(SimulateSweep, OnlyShardsOfOneSweepMerge) {
  const std::string one = Sweep("1..1"), two = Sweep("2..2");
  // Only the number of matches differs, 1 instead of 2. Seed 3 is in no other shard here, so the
  // options alone can be the reason for the refusal.
  const std::string otherOptions =
      testing::RunProcess(WHIRL_BINARY,
                          {"simulate", "--seeds", "3..3", "--matches", "1", "--opponents", "4", "--json"})
          .output;
  struct Case {
    std::vector<std::string> shards;
    const char* says;
  };
  // Shards are numbered from 1 in the order given. A good shard comes first, so the message has to
  // pick out the later one; the second row is valid JSON but has no "runs".
  for (const Case& c :
       std::vector<Case>{{{one, "{"}, "shard 2: not JSON"},
                         {{one, R"({"seed": 1, "matches": []})"}, "shard 2: not a sweep"},
                         {{one, otherOptions}, "shard 2: its seeds were played with other options"},
                         {{one, two, one}, "shard 3: seed 1 is in another shard too"},
                         {{}, "no runs"}}) {
    std::string error;
    MergeSweeps(c.shards, error);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // A fresh string, so that a message left from the refusals can't hide whether a good merge
  // leaves it empty.
  std::string error;
  EXPECT_EQ(MergeSweeps({one, two}, error)["summary"]["seeds"], 2);
  EXPECT_EQ(error, "");
}

TEST(SimulateSweep, ASeedRangeIsFirstDotDotLastInOrder) {
  std::pair<std::uint64_t, std::uint64_t> range;
  EXPECT_TRUE(ParseSeedRange("3..7", range));
  EXPECT_EQ(range, std::make_pair(std::uint64_t{3}, std::uint64_t{7}));
  // Both ends belong to the range, so this is a single seed.
  EXPECT_TRUE(ParseSeedRange("5..5", range));
  // "-1..2" must be refused rather than wrap to a huge unsigned number. "0..100000" is well formed
  // and in order, but its 100001 seeds are refused as well.
  for (const char* bad : {"7..3", "3", "3..", "..3", "a..b", "-1..2", "1..2x", "0..100000"})
    EXPECT_FALSE(ParseSeedRange(bad, range)) << bad;
}

}  // namespace
}  // namespace whirl
