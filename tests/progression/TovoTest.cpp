/*
 * Checks the weighted draws of Tovo and the text helpers that read weights from remote settings.
 * SetPercentagesList spells a weight list out as repeated candidates, and the draw tests use that
 * expanded list as the reference for the direct draws. The splitting, parsing and stage tests
 * cover the way from raw text to such weights, including malformed parts. Generators are seeded in
 * each test, so the random results repeat from run to run.
 */
#include "progression/Tovo.h"

#include <array>
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace whirl {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The number of parts is the number of separators plus one, so an empty text still gives one empty
// part. Positions therefore stay aligned with the text even where a value is left out.
TEST(TovoSplit, KeepsEveryPartEvenTheEmptyOnes) {
  struct Case {
    char separator;
    const char* raw;
    std::vector<std::string> parts;
  };
  const std::array cases{
      Case{',', "", {""}},
      Case{',', "7", {"7"}},
      Case{',', "1,,2", {"1", "", "2"}},  // two commas side by side: an empty middle part
      Case{',', ",", {"", ""}},
      Case{',', "3,", {"3", ""}},
      Case{'/', "10,20/30,40", {"10,20", "30,40"}},
  };
  for (const Case& c : cases) {
    // The output starts with an old entry to show that the call replaces the contents and does not
    // append to them.
    std::vector<std::string> parts{"left over"};
    Tovo::SplitRawRemoteSettingsStringWithChar(c.separator, c.raw, parts);
    EXPECT_EQ(parts, c.parts) << '"' << c.raw << '"';
  }
}

// Blanks around the number and one sign are accepted. Anything else left over, or a value beyond
// int, gives an empty optional and not a partial or clamped number.
TEST(TovoParseDecimal, ReadsWholeNumbersAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const std::array cases{
      Case{"40", 40},         Case{" 12\r", 12},
      Case{"+5", 5},          Case{"-3", -3},
      Case{"0007", 7},        Case{"", {}},
      Case{"  ", {}},         Case{"x", {}},
      Case{"1.5", {}},        Case{"12abc", {}},
      Case{"1 2", {}},        Case{"+-1", {}},
      Case{"+", {}},          Case{"2147483647", INT_MAX},
      Case{"2147483648", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tovo::ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// In the first list candidate 0 has weight 2 and candidate 3 has weight 3, giving 0, 0, 3, 3, 3.
// Zero and negative weights add no entries, yet they still take up a position, so later candidates
// keep their numbers.
TEST(TovoSetPercentagesList, RepeatsEachCandidateAsOftenAsItsWeight) {
  EXPECT_THAT(Tovo::SetPercentagesList(std::vector<int>{2, 0, -1, 3}), ElementsAre(0, 0, 3, 3, 3));
  EXPECT_THAT(Tovo::SetPercentagesList(std::vector<int>{}), IsEmpty());

  IdMap<int> dictionary;  // enumeration order is insertion order, not key order
  dictionary[3] = 1;
  dictionary[1] = 2;
  dictionary[0] = 0;
  EXPECT_THAT(Tovo::SetPercentagesList(dictionary), ElementsAre(3, 1, 1));
}

TEST(TovoSetPercentagesList, AnOversizedWeightCountsAsTheLargestOne) {
  // INT_MAX is cut to maxWeight entries, and the second candidate adds its one.
  EXPECT_EQ(Tovo::SetPercentagesList(std::vector<int>{INT_MAX, 1}).size(), std::size_t{Tovo::maxWeight} + 1);
}

TEST(TovoDraw, PicksWhatAUniformIndexIntoTheExpandedListPicks) {
  const std::array<std::vector<int>, 4> weightLists{
      std::vector<int>{1, 1, 1, 1}, std::vector<int>{0, 3, 0, 1}, std::vector<int>{10, 20, 30, 40},
      std::vector<int>{-4, 0, 7, 0, 2}};
  for (const std::vector<int>& weights : weightLists) {
    const std::vector<int> expanded = Tovo::SetPercentagesList(weights);
    IdMap<int> dictionary;
    // Weight i goes under key size - 1 - i, so keys run against the insertion order. A draw that
    // returned the position in place of the key, or sorted the keys, would differ from the
    // reference.
    for (std::size_t i = 0; i < weights.size(); ++i)
      dictionary[static_cast<int>(weights.size() - 1 - i)] = weights[i];
    const std::vector<int> expandedDictionary = Tovo::SetPercentagesList(dictionary);

    // One generator per function, all from the same seed, keeps the streams in step. A function
    // that took more or fewer random numbers than a single Index call would drift from its
    // reference within the 200 rounds.
    Random fromZero(11), fromOne(11), withDictionary(11), reference(11), referenceDictionary(11);
    for (int draw = 0; draw < 200; ++draw) {
      const int expected =
          expanded[static_cast<std::size_t>(reference.Index(static_cast<int>(expanded.size())))];
      EXPECT_EQ(Tovo::GetRandomNumberWithPercantageFromZero(weights, fromZero), expected);
      EXPECT_EQ(Tovo::GetRandomNumberWithPercantageFromOne(weights, fromOne), expected + 1);
      EXPECT_EQ(Tovo::GetRandomNumberWithPercentageFromZeroWithDictionary(dictionary, withDictionary),
                expandedDictionary[static_cast<std::size_t>(
                    referenceDictionary.Index(static_cast<int>(expandedDictionary.size())))]);
    }
  }
}

TEST(TovoDraw, EachCandidateComesUpInProportionToItsWeight) {
  struct Case {
    std::vector<int> weights;
    std::vector<double> shares;
  };
  const std::array cases{
      Case{{1, 1, 1, 1}, {0.25, 0.25, 0.25, 0.25}},
      Case{{0, 3, 0, 1}, {0.0, 0.75, 0.0, 0.25}},  // never 0 or 2; 1 three times as often as 3
  };
  // With 8000 draws a share of 0.25 has a standard deviation of about 0.005, so the 0.02 allowed
  // below is roughly four of them. Changing the seed or lowering the count can make the check fail
  // by chance.
  constexpr int draws = 8000;
  for (const Case& c : cases) {
    Random random(3);
    std::vector<int> counts(c.weights.size(), 0);
    for (int i = 0; i < draws; ++i)
      ++counts[static_cast<std::size_t>(Tovo::GetRandomNumberWithPercantageFromZero(c.weights, random))];
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // A candidate without weight must not come up even once, so it gets an exact check and no
      // tolerance.
      if (c.shares[i] == 0.0) {
        EXPECT_EQ(counts[i], 0) << "candidate " << i;
      } else {
        EXPECT_NEAR(counts[i] / double{draws}, c.shares[i], 0.02) << "candidate " << i;
      }
    }
  }
}

// With no weight there is nothing to pick; the draw says 0 and leaves the generator untouched, so
// one empty draw does not shift every later random event of the match.
TEST(TovoDraw, AnEmptyOrAllZeroListGivesZeroAndDrawsNothing) {
  const std::array<std::vector<int>, 3> weightLists{std::vector<int>{}, std::vector<int>{0, 0, 0},
                                                    std::vector<int>{-2, 0}};
  for (const std::vector<int>& weights : weightLists) {
    Random random(5);
    EXPECT_EQ(Tovo::GetRandomNumberWithPercantageFromZero(weights, random), 0);
    EXPECT_EQ(Tovo::GetRandomNumberWithPercantageFromOne(weights, random), 0);
    // The next number is compared with the first one of a fresh generator of the same seed; they
    // agree if the draws above consumed nothing. The one-based draw also gives 0 here, a result
    // outside its normal range, which starts at 1.
    EXPECT_EQ(random.Index(1000), Random(5).Index(1000));
  }
  Random random(5);
  EXPECT_EQ(Tovo::GetRandomNumberWithPercentageFromZeroWithDictionary(IdMap<int>{}, random), 0);
  EXPECT_EQ(random.Index(1000), Random(5).Index(1000));
}

// Stage 1 is the first entry of the list. In "x,4," the x and the empty last part both read as 0,
// so 4 keeps its position as candidate 1.
TEST(TovoGetCurrentStageRemote, GivesTheWeightsOfAOneBasedStage) {
  const std::vector<std::string> stages{"1,2", "x,4,", "9"};
  struct Case {
    int index;
    bool found;
    std::vector<int> weights;
  };
  const std::array cases{
      Case{-3, false, {}},   Case{0, false, {}},
      Case{1, true, {1, 2}}, Case{2, true, {0, 4, 0}},  // parts that are not numbers read as 0
      Case{3, true, {9}},    Case{4, false, {}},
  };
  for (const Case& c : cases) {
    // Both outputs start out wrong: the list holds a stray 42 and the flag is the opposite of the
    // expected one. The call must set both, and a stage that is not found must empty the list.
    std::vector<int> weights{42};
    bool found = !c.found;
    Tovo::GetCurrentStageRemote(c.index, stages, weights, found);
    EXPECT_EQ(found, c.found) << "stage " << c.index;
    EXPECT_THAT(weights, ElementsAreArray(c.weights)) << "stage " << c.index;
  }
}

TEST(TovoGetRemoteValueWithId, GivesMinusOneOutsideTheList) {
  const std::vector<int> values{5, 6, 7};
  EXPECT_EQ(Tovo::GetRemoteValueWithId(-1, values), -1);
  EXPECT_EQ(Tovo::GetRemoteValueWithId(0, values), 5);
  EXPECT_EQ(Tovo::GetRemoteValueWithId(2, values), 7);
  EXPECT_EQ(Tovo::GetRemoteValueWithId(3, values), -1);
}

}  // namespace
}  // namespace whirl
