/*
 * Checks how a skin catalogue is read from JSON and how a skin is found in it. The catalogue in
 * the source assets folder goes through Load and is judged by broad properties, while small
 * catalogues written here go through Parse and are compared exactly. A good catalogue gives ok()
 * and its products in the order written; a bad one gives an error with a telling phrase and no
 * products at all. The refusals share one test body and differ only in their text and the phrase
 * expected.
 */
#include "store/SpinnerMarketList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/device/AppPaths.h"

namespace whirl {
namespace {

using ::testing::HasSubstr;

// The products are pasted between the brackets as they are, so the caller writes their braces and
// the commas between them.
std::string Catalogue(const std::string& products) { return R"({"products": [)" + products + "]}"; }

// Stands first in most catalogues below, so that a refusal comes from the entry after it and not
// from a missing default skin. It leaves out the optional keys, which makes it the sample for
// their defaults too.
const std::string defaultSkin =
    R"({"storeID": "sku_Spinner_0", "icon": "i0", "model": "Classic", "costType": "free", "need": 0})";

TEST(SpinnerMarketList, TheShippedCatalogueHasEveryKindOfSkin) {
  // The real assets are read, so the counts below are mostly lower bounds: a skin can be added
  // without touching this test.
  const SpinnerMarketListResult read = SpinnerMarketList::Load(AppPaths::SourceAssetsDir());
  ASSERT_TRUE(read.ok()) << read.error;
  const auto& products = read.list.products;
  ASSERT_GE(products.size(), 12u);
  EXPECT_EQ(products[0].storeID, SpinnerMarketList::defaultStoreID);
  EXPECT_EQ(products[0].costType, CostType::free);

  // Sets keep one of each value, so their sizes count different kinds: three coin skins at one
  // price would count as one price.
  std::set<CostType> costs;
  std::set<ChallengeType> challenges;
  std::set<int> coinPrices;
  int freeSkins = 0;
  for (const SpinnerProduct& p : products) {
    costs.insert(p.costType);
    EXPECT_FALSE(p.spinnerObject.empty()) << p.storeID;
    EXPECT_FALSE(p.icon.empty()) << p.storeID;
    if (p.costType == CostType::free) ++freeSkins;
    if (p.costType == CostType::coin) coinPrices.insert(p.need);
    if (p.costType == CostType::challenge) challenges.insert(p.challengeType);
    if (p.costType == CostType::premium) {
      EXPECT_EQ(p.need, 1) << p.storeID;
    }
  }
  EXPECT_GE(freeSkins, 2);
  EXPECT_GE(coinPrices.size(), 3u);
  EXPECT_EQ(costs.size(), 5u);
  // An exact match, so a challenge skin of type none would fail here as a fifth element.
  EXPECT_EQ(challenges,
            (std::set{ChallengeType::kill, ChallengeType::win, ChallengeType::attempt, ChallengeType::rank}));
}

TEST(SpinnerMarketList, ReadsEveryFieldAndDefaultsTheOptionalOnes) {
  const auto read = SpinnerMarketList::Parse(Catalogue(
      defaultSkin + R"(, {"storeID": "sku_x", "icon": "ix", "spinnerType": "defense", "costType": "challenge",
          "challengeType": "win", "isLocked": false, "model": "Gear", "need": 10, "own": 4})"));
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.list.products.size(), 2u);
  // The keys left out become balance, none, locked and an own count of 0. The values are given by
  // position, so this follows the order of the product's fields.
  EXPECT_EQ(read.list.products[0],
            (SpinnerProduct{"sku_Spinner_0", "i0", SpinnerType::balance, CostType::free, ChallengeType::none,
                            true, "Classic", 0, 0}));
  EXPECT_EQ(read.list.products[1], (SpinnerProduct{"sku_x", "ix", SpinnerType::defense, CostType::challenge,
                                                   ChallengeType::win, false, "Gear", 10, 4}));
}

TEST(SpinnerMarketList, TheIndexOfAStoreIdIsItsFirstPosition) {
  SpinnerMarketList list;
  // Filled by hand, since Parse refuses a store id used twice.
  list.products = {{.storeID = "a"}, {.storeID = "b"}, {.storeID = "a"}};
  EXPECT_EQ(list.IndexOf("a"), 0);
  EXPECT_EQ(list.IndexOf("b"), 1);
  EXPECT_EQ(list.IndexOf("c"), std::nullopt);
  EXPECT_EQ(list.IndexOf(""), std::nullopt);
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadCatalogue {
  const char* name;
  std::string text;
  const char* message;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of the
// struct's bytes.
void PrintTo(const BadCatalogue& c, std::ostream* os) { *os << c.name; }

class SpinnerMarketListRefuses : public ::testing::TestWithParam<BadCatalogue> {};

TEST_P(SpinnerMarketListRefuses, ACatalogueTheGameCannotRunOn) {
  const auto read = SpinnerMarketList::Parse(GetParam().text);
  EXPECT_FALSE(read.ok());
  EXPECT_THAT(read.error, HasSubstr(GetParam().message));
  // Holds even when the fault is in the second product: the good first one is not handed out.
  EXPECT_TRUE(read.list.products.empty());
}

// Has no braces, cost type or need, so that each case adds its own. Placed after the default skin
// it is "product 1", as positions count from 0.
const std::string skin = R"("storeID": "sku_1", "icon": "i", "model": "m")";

// Each phrase is only part of the error, so its other wording may change. The need of 3000000000
// is a whole number but above 2147483647, the top of a 32-bit int, and is refused with the same
// message as -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinnerMarketListRefuses,
    ::testing::Values(
        BadCatalogue{"NotJson", "{", "not valid JSON"},
        BadCatalogue{"NoProducts", R"({"skins": []})", "\"products\" list"},
        BadCatalogue{"NoDefaultSkin", Catalogue(R"({)" + skin + R"(, "costType": "free", "need": 0})"),
                     "no default skin"},
        BadCatalogue{"UnknownCostType",
                     Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "gems", "need": 1})"),
                     "product 1 (\"sku_1\"): \"costType\" must be one of free, rewarded"},
        BadCatalogue{
            "MissingModel",
            Catalogue(defaultSkin + R"(, {"storeID": "sku_1", "icon": "i", "costType": "coin", "need": 5})"),
            "has no \"model\""},
        BadCatalogue{"NegativeNeed",
                     Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "coin", "need": -5})"),
                     "\"need\" must be a whole number"},
        BadCatalogue{
            "NeedTooLarge",
            Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "coin", "need": 3000000000})"),
            "\"need\" must be a whole number"},
        BadCatalogue{
            "MisspelledKey",
            Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "coin", "need": 5, "nead": 6})"),
            "unknown key \"nead\""},
        BadCatalogue{"PremiumNeedingTwo",
                     Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "premium", "need": 2})"),
                     "a premium skin needs exactly 1"},
        BadCatalogue{
            "FreeSkinShortOfItsNeed",
            Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "free", "need": 2, "own": 1})"),
            "a free skin must own at least its need"},
        BadCatalogue{"ChallengeWithoutItsTotal",
                     Catalogue(defaultSkin + R"(, {)" + skin + R"(, "costType": "challenge", "need": 10})"),
                     "product 1 (\"sku_1\"): a challenge skin needs a \"challengeType\" other than none"},
        BadCatalogue{"DuplicateStoreId", Catalogue(defaultSkin + "," + defaultSkin), "already used"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
