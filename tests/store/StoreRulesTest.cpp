// The unlock rules as the store shows them and as the check after a match applies them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "store/SpinnerMarketList.h"

namespace whirl {
namespace {

// Each test boots a game of its own on its own folder and adds skins to that game's live
// catalogue, so the rules work on the real record behind DataManager::Instance. The run is
// declared after the folder and is therefore destroyed before it.
class StoreRules : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    // A fatal failure here ends SetUp and skips the test's body, which would otherwise use a null
    // list_.
    ASSERT_GT(run_->BootToMenu(), 0.0);
    list_ = run_->game().spinnerMarketList;
  }
  /// A skin of the test's own, with its entry in the record.
  SpinnerProduct& Add(const char* id, CostType cost, int need,
                      ChallengeType challenge = ChallengeType::none) {
    SpinnerProduct product;
    product.storeID = id;
    product.icon = std::string("icon_") + id;
    product.costType = cost;
    product.challengeType = challenge;
    product.need = need;
    // Adding may move the list's elements, so the tests use a returned reference only until the
    // next Add.
    list_->products.push_back(product);
    DataManager::Instance->SetSpinnerSKUData(id);
    return list_->products.back();
  }
  // Gathers the returned text and the seven values that GetUIDisplay hands back through its
  // parameters.
  struct Shown {
    std::string info, slider, icon;
    float amount = 0.0f;
    bool openPanel = false, rewarded = false, coin = false, premium = false;
  };
  // The product is not const because showing it can change its state: a premium skin is unlocked
  // by its first look.
  Shown Show(SpinnerProduct& product) {
    Shown s;
    s.info = product.GetUIDisplay(s.amount, s.slider, s.icon, s.openPanel, s.rewarded, s.coin, s.premium);
    return s;
  }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  SpinnerMarketList* list_ = nullptr;
};

TEST_F(StoreRules, ACellShowsEachKindsTextProgressAndState) {
  DataManager& data = *DataManager::Instance;
  SpinnerProduct& rewarded = Add("t_rewarded", CostType::rewarded, 3);
  // Owning 2 of 3 leaves 1 to collect, which gives the text, the "2/3" and the two thirds of the
  // bar below.
  data.SetSpinnerSKUOwnData("t_rewarded", 2);
  const Shown r = Show(rewarded);
  EXPECT_EQ(r.info, "Collect 1 daily bonuses to unlock");
  EXPECT_EQ(r.slider, "2/3");
  EXPECT_NEAR(r.amount, 2.0f / 3.0f, 1e-6);
  EXPECT_TRUE(r.openPanel);
  EXPECT_TRUE(r.rewarded);

  SpinnerProduct& premium = Add("t_premium", CostType::premium, 1);
  const Shown p = Show(premium);
  EXPECT_EQ(p.info, "Premium spinner");
  EXPECT_FALSE(p.openPanel) << "a premium skin unlocks at its first look";
  EXPECT_FALSE(data.GetSpinnerSKULockedData("t_premium"));

  SpinnerProduct& none = Add("t_none", CostType::challenge, 5, ChallengeType::none);
  // A challenge of type none has no total to count, so its own count stays 0 and there is no
  // progress text.
  EXPECT_EQ(Show(none).info, "N/A");
  EXPECT_EQ(none.own, 0);

  SpinnerProduct& zero = Add("t_zero", CostType::coin, 0);
  EXPECT_FLOAT_EQ(Show(zero).amount, 1.0f) << "a need of 0 shows full, not a division by zero";
}

TEST_F(StoreRules, BuyingACoinSkinTakesItsPriceAndUnlocksIt) {
  DataManager& data = *DataManager::Instance;
  SpinnerProduct& coin = Add("t_coin", CostType::coin, 500);
  // One coin short of the price of 500. The refusal must leave the balance, the lock and the list
  // of unlocked skins as they were.
  data.SetCoinCount(499);
  EXPECT_FALSE(list_->BuyProduct("t_coin")) << "a balance must not go below zero";
  EXPECT_EQ(data.GetCoinCount(), 499);
  EXPECT_TRUE(data.GetSpinnerSKULockedData("t_coin"));
  EXPECT_EQ(std::count(data.GetAllUnlockedSpinners().begin(), data.GetAllUnlockedSpinners().end(), "t_coin"),
            0);
  data.SetCoinCount(800);
  EXPECT_TRUE(list_->BuyProduct("t_coin"));
  // 800 less 500, both in the record and in the count that the menu shows.
  EXPECT_EQ(data.GetCoinCount(), 300);
  EXPECT_EQ(run_->menu().CoinCount(), 300);
  EXPECT_FALSE(data.GetSpinnerSKULockedData("t_coin"));
  // The purchase leaves the skin's recorded amount at its price.
  EXPECT_EQ(data.GetSpinnerSKUData("t_coin"), 500);
  EXPECT_EQ(Show(coin).info, "500");
}

TEST_F(StoreRules, TheCheckAfterAMatchAnnouncesTheSkinsTheMatchUnlocked) {
  DataManager& data = *DataManager::Instance;
  std::string icon;
  // Starts true, so the false expected after the second check shows that CheckSkins clears the
  // flag itself.
  bool notify = true;
  data.SetTotalKillCount(99);
  list_->CheckSkins(icon, notify);  // the shipped skins those totals reach (and the premium ones) first
  Add("t_kills", CostType::challenge, 100, ChallengeType::kill);
  Add("t_wins", CostType::challenge, 3, ChallengeType::win);
  list_->CheckSkins(icon, notify);
  EXPECT_FALSE(notify) << "99 kills of 100";
  // Both totals reach their needs before the next check, so a single call has two skins to
  // announce and room for one icon.
  data.SetTotalKillCount(100);
  data.SetTotalWinCount(3);
  list_->CheckSkins(icon, notify);
  EXPECT_TRUE(notify);
  EXPECT_EQ(icon, "icon_t_wins") << "two unlocked at once: the later one in the catalogue is shown";
  EXPECT_FALSE(data.GetSpinnerSKULockedData("t_kills"));
  // The totals still meet both needs, but a skin already unlocked is not announced again.
  list_->CheckSkins(icon, notify);
  EXPECT_FALSE(notify) << "nothing new";
}

}  // namespace
}  // namespace whirl
