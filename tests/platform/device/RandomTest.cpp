#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace whirl {

namespace {

// Seeds whose first 32-bit output has its top 24 bits all set, or all clear: the two ends of the
// float mapping, which plain sampling would take tens of millions of draws to meet.
constexpr std::uint32_t seedDrawingOne = 14784396;
constexpr std::uint32_t seedDrawingZero = 68341133;

}  // namespace

TEST(Random, SameSeedGivesTheSameSequence) {
  Random first(42);
  Random second(7);
  second.SetSeed(42);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(first.Range(0, 1000), second.Range(0, 1000)) << i;
    ASSERT_EQ(first.Value(), second.Value()) << i;
  }
  EXPECT_EQ(second.seed(), 42u);
}

TEST(Random, TheSequenceOfASeedIsTheSameOnEveryBuild) {
  // Fixed here once: a change of engine or of mapping would change every recorded match.
  Random random(12345);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{90, 81, 85, 53, 84, 37}));
  EXPECT_EQ(random.Value(), 0.204560235f);
  EXPECT_EQ(random.Range(-2.0f, 2.0f), 1.30574465f);
  EXPECT_EQ(random.Index(7), 0);
}

TEST(Random, IntegerRangeExcludesItsEnd) {
  const struct {
    int a, b;
    int low, high;  // the smallest and largest value that must come out
  } cases[] = {
      {0, 1, 0, 0}, {0, 2, 0, 1}, {-3, 3, -3, 2},
      {5, 5, 5, 5}, {7, 3, 7, 7}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
  };
  Random random(1);
  for (const auto& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[random.Range(c.a, c.b)];
    EXPECT_EQ(seen.begin()->first, c.low) << c.a << ".." << c.b;
    EXPECT_EQ(seen.rbegin()->first, c.high) << c.a << ".." << c.b;
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.a << ".." << c.b;
  }
}

TEST(Random, TheWholeIntRangeStaysInsideIt) {
  Random random(3);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, DrawsAreEvenlySpread) {
  Random random(99);
  constexpr int draws = 60000;
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[random.Index(6)];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [value, count] : counts) {
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 6);
    EXPECT_NEAR(count, draws / 6, draws / 60) << value;
  }
}

TEST(Random, FloatsIncludeBothEnds) {
  EXPECT_EQ(Random(seedDrawingOne).Value(), 1.0f);
  EXPECT_EQ(Random(seedDrawingZero).Value(), 0.0f);
  // Ends that a float cannot reach by adding the width to the start.
  const struct { float a, b; } ranges[] = {{0.1f, 0.7f}, {-3.3f, 1.9f}, {5.0f, 5.0f}, {2.5f, -1.25f}};
  for (const auto& r : ranges) {
    EXPECT_EQ(Random(seedDrawingZero).Range(r.a, r.b), r.a);
    EXPECT_EQ(Random(seedDrawingOne).Range(r.a, r.b), r.b);
  }
  Random random(5);
  for (int i = 0; i < 10000; ++i) {
    const float value = random.Range(-3.3f, 1.9f);
    ASSERT_GE(value, -3.3f);
    ASSERT_LE(value, 1.9f);
  }
}

TEST(Random, IndexNeverReachesTheCount) {
  Random random(8);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(random.Index(1), 0);
    const int index = random.Index(3);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
  }
}

}  // namespace whirl
