/*
 * Checks how the store numbers replays, drops the oldest recent ones and moves marked ones to a
 * folder where they stay. Names must match the store's own pattern exactly, so a path cannot be
 * passed as a name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/files/TempFolder.h"
#include "app/ReplayStore.h"

namespace whirl {
namespace {

TEST(ReplayStore, KeepsTheLastTwentyAndForGoodThoseMarkedKept) {
  const TempFolder data;
  ReplayStore store(data.path());
  Replay replay;
  replay.AddFrame(20000);
  std::string error, fifth;
  for (int i = 1; i <= 22; ++i) {
    const std::optional<std::string> name = store.Add(replay, error);
    ASSERT_TRUE(name) << error;
    if (i == 5) fifth = *name;
  }
  // Of the 22 added, numbers 1 and 2 have been dropped and 3 to 22 remain.
  std::vector<std::string> recent = store.Recent();
  ASSERT_EQ(recent.size(), ReplayStore::recentCount);
  EXPECT_EQ(recent.front(), "replay-000003.json");
  EXPECT_EQ(recent.back(), "replay-000022.json");

  EXPECT_EQ(store.MarkKept(fifth), "");
  EXPECT_TRUE(std::filesystem::exists(store.keptFolder() / fifth));
  // These 25 take numbers 23 to 47, enough to push out every earlier recent replay, so number 5
  // survives only by being kept.
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(store.Add(replay, error)) << error;
  EXPECT_TRUE(std::filesystem::exists(store.keptFolder() / fifth)) << "a kept replay is never removed";
  recent = store.Recent();
  ASSERT_EQ(recent.size(), ReplayStore::recentCount);
  EXPECT_EQ(recent.back(), "replay-000047.json") << "numbers go on past the kept ones";
}

TEST(ReplayStore, MarksOnlyNamesItGaveAndSaysWhyNot) {
  const TempFolder data;
  ReplayStore store(data.path());
  EXPECT_NE(store.MarkKept("../playerData.json"), "");
  EXPECT_NE(store.MarkKept("replay-000001.json/../../x"), "");
  EXPECT_NE(store.MarkKept("replay-000001.json"), "") << "there is none of that name yet";
  // The number must have six digits, padded with zeros.
  EXPECT_EQ(ReplayStore::NumberOf("replay-000042.json"), 42u);
  EXPECT_FALSE(ReplayStore::NumberOf("replay-42.json"));
  EXPECT_FALSE(ReplayStore::NumberOf("replay-00004x.json"));
}

}  // namespace
}  // namespace whirl
