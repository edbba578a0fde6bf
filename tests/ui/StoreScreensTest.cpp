// The skin store in the running game: the cells and their badges, the popup of a locked skin and
// its buy buttons, the panel's slide and scroll, the random skin and the notification's tap.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../data/FaultyFileCalls.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "data/PlayerDataJson.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"
#include "store/SpinnerMarketList.h"
#include "ui/Cell.h"

namespace whirl {
namespace {

// Shipped skins of each kind (assets/catalogue.json).
constexpr const char* startingSkin = "sku_Spinner_0";
// Unlocked from the start but not yet worn, which is what gives its cell the "new" badge.
constexpr const char* freeSkin = "sku_Spinner_1";
constexpr const char* coinSkin = "sku_Spinner_3";  // 250 coins
// Unlocks at 25 kills in total. It comes right after the coin skin in the product list, which the
// arrow tests rely on.
constexpr const char* killSkin = "sku_Spinner_4";
// Unlocks by collecting daily bonuses; the number needed is read from the product list.
constexpr const char* rewardedSkin = "sku_Spinner_5";
constexpr const char* premiumSkin = "sku_Spinner_9";
// Has to agree with the catalogue's price for the coin skin: the cell, the popup and the purchase
// are all checked against it.
constexpr int coinSkinPrice = 250;

// A null object counts as not shown. Asking for the whole hierarchy means that a widget switched
// on under a hidden parent is not shown either.
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

// gtest builds a new fixture for each test, so each one boots its own game in an empty folder and
// no purchase or unlock carries over. The tests set the record through data_, act by widget name
// or through the menu, then compare the widgets with the record.
class StoreScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a booted
    // menu.
    ASSERT_GT(run_->BootToMenu(), 0.0);
    data_ = DataManager::Instance;
  }
  MenuManager& menu() { return run_->menu(); }
  StoreScreen& store() { return run_->screens().store; }
  const MenuWidgets& mainMenu() { return run_->screens().mainMenu.widgets; }
  UiEvents& ui() { return *run_->scene().GetSystem<UiEvents>(); }
  int IndexOf(const char* sku) { return run_->game().spinnerMarketList->IndexOf(sku).value(); }
  // Looks the cell up by its object's name on every call. Tests call it again after a rebuild or a
  // purchase instead of keeping an earlier cell.
  Cell& CellOf(const char* sku) {
    GameObject* object = ui().FindByName(std::string("StoreCell_") + sku);
    EXPECT_NE(object, nullptr) << sku;
    return *object->GetComponent<Cell>();
  }
  /// Presses a widget as a finger would, then lets the frame run.
  void Press(std::string_view name) {
    EXPECT_TRUE(ui().Press(name)) << name;
    // A single frame is enough for the press to take effect but not for slides and other
    // animations; tests that need those finished advance further themselves.
    run_->Advance(GameRun::frame);
  }
  /// The menu rebuilt from the record, as after a match.
  void Rebuild() {
    menu().Init();
    run_->Advance(GameRun::frame);
  }

  // Declared before the run so that it is destroyed after it.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  DataManager* data_ = nullptr;
};

TEST_F(StoreScreens, EachSkinHasACellWhoseBadgesSayHowItUnlocks) {
  // One child per product: a skipped or doubled cell would change the count.
  EXPECT_EQ(store().widgets.storeCellHolder->transform().children().size(),
            run_->game().spinnerMarketList->products.size());

  const Cell& starting = CellOf(startingSkin);
  EXPECT_FALSE(Shown(starting.usedDisplay.Get())) << "the starting skin is never new";
  EXPECT_TRUE(data_->GetSpinnerSKUIsUsed(startingSkin));
  EXPECT_TRUE(Shown(starting.selectedIndicator.Get()));
  EXPECT_FALSE(Shown(&starting.blocker->gameObject()));

  const Cell& free = CellOf(freeSkin);
  EXPECT_TRUE(Shown(free.usedDisplay.Get())) << "unlocked and never worn";
  EXPECT_FALSE(Shown(free.selectedIndicator.Get()));

  const Cell& coin = CellOf(coinSkin);
  EXPECT_TRUE(Shown(coin.costDisplay.Get()));
  EXPECT_EQ(coin.costText->text, std::to_string(coinSkinPrice));
  EXPECT_FALSE(Shown(coin.infoBubble.Get()));
  EXPECT_TRUE(Shown(&coin.blocker->gameObject()));
  // The blocker is the dark cover over a locked skin, and its fill is the share still missing: 1
  // with nothing paid, falling as progress is made.
  EXPECT_FLOAT_EQ(coin.blocker->fillAmount, 1.0f) << "nothing of the price paid";

  const Cell& kills = CellOf(killSkin);
  EXPECT_TRUE(Shown(kills.infoBubble.Get()));
  EXPECT_FALSE(Shown(kills.costDisplay.Get()));

  const Cell& premium = CellOf(premiumSkin);
  EXPECT_TRUE(Shown(premium.premiumDisplay.Get()));
  EXPECT_FALSE(Shown(&premium.blocker->gameObject()));
  EXPECT_FALSE(premium.openPanel) << "a premium skin unlocks at its first look";

  // 15 of 25 kills are 0.6 of the way, which leaves 0.4 dark. The record is changed directly, so
  // the menu is rebuilt before the cell is read again.
  data_->SetTotalKillCount(15);  // of 25
  Rebuild();
  EXPECT_FLOAT_EQ(CellOf(killSkin).blocker->fillAmount, 0.4f) << "the dark part is what is missing";
}

// One kind of locked skin with the coins held, followed by what its popup must show. canBuy
// matters only where buyAndTry is true.
struct PopupCase {
  const char* what;
  const char* sku;
  int coins;
  bool info, buyAndTry, tryOnly, reward, canBuy;
};
// gtest finds this by argument lookup, so it has to stay in the namespace of PopupCase. Without it
// a failure would print the raw bytes of the struct.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.what; }

class StorePopup : public StoreScreens, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(StorePopup, ALockedSkinsPopupOffersWhatItsKindAllows) {
  const PopupCase& c = GetParam();
  // Set before the popup opens, so that it opens with this balance.
  data_->SetCoinCount(c.coins);
  Press(std::string("StoreCell_") + c.sku);
  ASSERT_TRUE(Shown(store().widgets.store2InfoPanelHolder.Get()));
  EXPECT_EQ(Shown(store().widgets.store2InfoDisplay.Get()), c.info);
  EXPECT_EQ(Shown(store().widgets.buyTryButtonsTogether.Get()), c.buyAndTry);
  EXPECT_EQ(Shown(store().widgets.tryButtonOnly.Get()), c.tryOnly);
  // The lone buy button is expected in none of the cases, so it needs no field.
  EXPECT_FALSE(Shown(store().widgets.buyButtonOnly.Get()));
  EXPECT_EQ(Shown(&store().widgets.store2RewardedButton->gameObject()), c.reward);
  EXPECT_EQ(store().PopupSku(), c.sku);
  // Only the coin skin offers buying here; the price checks below would mean nothing for the other
  // kinds.
  if (!c.buyAndTry) return;
  for (const Ref<Button>& buy : store().widgets.store2CoinButtons) EXPECT_EQ(buy->interactable, c.canBuy);
  for (const Ref<Text>& price : store().widgets.store2CoinText) {
    EXPECT_EQ(price->text, std::to_string(coinSkinPrice));
    // Full white marks a price within reach, so colour and button must agree: 249 coins give a
    // dimmed price and a dead button, 250 a white price and a live one.
    EXPECT_EQ(price->color == glm::vec4(1.0f), c.canBuy) << "a price out of reach is dimmed";
  }
}

// The two coin cases sit on either side of the price, which shows that holding exactly the price
// is enough. The last argument makes each what part of the test's name, so these must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StorePopup,
    ::testing::Values(PopupCase{"coin_short", coinSkin, coinSkinPrice - 1, false, true, false, false, false},
                      PopupCase{"coin_enough", coinSkin, coinSkinPrice, false, true, false, false, true},
                      // No advertisements here: a rewarded skin's popup has no reward button.
                      PopupCase{"rewarded", rewardedSkin, 0, true, false, false, false, false},
                      PopupCase{"challenge", killSkin, 0, true, false, true, false, false}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(StoreScreens, BuyingFromThePopupPaysUnlocksAndEquipsTheSkin) {
  data_->SetCoinCount(800);
  Press(std::string("StoreCell_") + coinSkin);
  Press("BuyButton");
  EXPECT_EQ(data_->GetCoinCount(), 800 - coinSkinPrice);
  // The menu keeps a counter of its own beside the record; both must come down to 550.
  EXPECT_EQ(menu().CoinCount(), 800 - coinSkinPrice);
  EXPECT_FALSE(data_->GetSpinnerSKULockedData(coinSkin));
  EXPECT_EQ(data_->GetSkinID(), IndexOf(coinSkin)) << "the bought skin is worn";
  EXPECT_FALSE(Shown(store().widgets.store2InfoPanelHolder.Get()));
  const Cell& cell = CellOf(coinSkin);
  EXPECT_TRUE(Shown(cell.selectedIndicator.Get()));
  EXPECT_FALSE(Shown(cell.costDisplay.Get()));
  EXPECT_FALSE(Shown(CellOf(startingSkin).selectedIndicator.Get()));
  // The expected text is built from the record and the product list, so it holds however many
  // skins start unlocked.
  const std::size_t unlocked = data_->GetAllUnlockedSpinners().size();
  EXPECT_EQ(store().widgets.store2SkinsSliderText->text,
            std::to_string(unlocked) + "/" + std::to_string(run_->game().spinnerMarketList->products.size()));
}

TEST_F(StoreScreens, APurchaseIsOneSaveHoldingThePriceAndTheSkin) {
  data_->SetCoinCount(800);
  // Put in place only after the coins are set, so that a save made by that call is not counted.
  FaultyFileCalls counted;
  data_->fileSystemCalls = &counted;
  // Bought straight from the list, without the popup, to count the writes of the purchase alone.
  ASSERT_TRUE(run_->game().spinnerMarketList->BuyProduct(coinSkin));
  // The counter is a local object and the record outlives it, so the system's calls go back before
  // the test ends.
  data_->fileSystemCalls = &FileSystemCalls::System();
  // With a single write, no interruption can leave a file where the price is paid and the skin
  // missing, or the other way round.
  EXPECT_EQ(counted.writesBegun, 1);
  // Parsed from the file on disk, since data_ would show the new values even if they had never
  // been saved.
  const auto saved = PlayerDataJson::Parse(folder_.ReadFile("playerData.json")).record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin, 800 - coinSkinPrice);
  EXPECT_THAT(saved->unlockedSpinnersIDs, ::testing::Contains(coinSkin));
}

TEST_F(StoreScreens, TheStoreSlidesUpAndClosingPutsTheListBackAtTheTop) {
  Transform& panel = store().widgets.storeAlternatePanel->transform();
  // Taken before the store opens, so both ends of the slide are measured from the panel's own
  // resting place.
  const float rest = panel.localPosition().y;
  Press("StoreButton");
  run_->Advance(0.5);
  EXPECT_NEAR(panel.localPosition().y, rest + 1450.0f, 0.01f);

  RectTransform& list = *store().widgets.storeCellHolder->GetComponent<RectTransform>();
  const glm::vec2 top = list.anchoredPosition;
  // The ScrollRect sits on the parent of the cell holder; the holder is the content it moves.
  store().widgets.storeCellHolder->transform().parent()->gameObject().GetComponent<ScrollRect>()->ScrollBy(
      200.0f);
  // Without this the check after closing would pass on a list that had never moved.
  ASSERT_NE(list.anchoredPosition, top) << "a list taller than its view scrolls";
  Press("StoreCloseButton");
  // Checked one frame after the press: the list jumps back at once, while the panel still needs
  // its half second to slide down.
  EXPECT_EQ(list.anchoredPosition, top);
  run_->Advance(0.5);
  EXPECT_NEAR(panel.localPosition().y, rest, 0.01f);
}

TEST_F(StoreScreens, PickingAnUnlockedCellWearsItAndTheMenuFollowsAtOnce) {
  // Starts one skin before the coin skin so that the arrow lands on it. Going through the arrow
  // makes the menu itself update its play button.
  data_->SetSkinID(IndexOf(coinSkin) - 1);
  menu().OnRightArrowPressed();  // to a locked skin: the menu cannot play it
  ASSERT_FALSE(mainMenu().playButton->interactable);
  run_->Advance(0.3);
  Press(std::string("StoreCell_") + freeSkin);
  EXPECT_EQ(data_->GetSkinID(), IndexOf(freeSkin));
  EXPECT_TRUE(data_->GetSpinnerSKUIsUsed(freeSkin));
  EXPECT_FALSE(Shown(CellOf(freeSkin).usedDisplay.Get()));
  EXPECT_TRUE(mainMenu().playButton->interactable) << "the worn skin can be played";
  EXPECT_FALSE(Shown(store().widgets.storeInfoHolder.Get())) << "no lock box for an unlocked skin";
  ASSERT_NE(run_->players().currentPlayer, nullptr) << "the new skin stands on the stage";
}

TEST_F(StoreScreens, ALockedCoinSkinOnTheMenuShowsItsPriceAsCoins) {
  data_->SetSkinID(IndexOf(coinSkin) - 1);
  menu().OnRightArrowPressed();
  ASSERT_TRUE(Shown(store().widgets.storeInfoHolder.Get()));
  EXPECT_TRUE(Shown(store().widgets.storeDisplayCoin.Get()));
  EXPECT_EQ(store().widgets.storeDisplayText->text, std::to_string(coinSkinPrice));
  // The assertion after this press confirms that the next product is the kill skin, so a change in
  // the catalogue's order shows up there and not as a puzzling coin.
  menu().OnRightArrowPressed();  // the kill challenge: its box says what to do, with no coin
  ASSERT_EQ(data_->GetSkinID(), IndexOf(killSkin));
  EXPECT_FALSE(Shown(store().widgets.storeDisplayCoin.Get()));
}

// The tried skin is held by the game in trialSkin and never written to the record. The first half
// follows it through a match until Continue clears it; the second tries it again and drops it by
// choosing another skin.
TEST_F(StoreScreens, TryWearsALockedSkinForTheNextMatchOnly) {
  Press("StoreButton");
  run_->Advance(0.5);
  Press(std::string("StoreCell_") + killSkin);
  Press("TryButton");
  EXPECT_EQ(run_->game().trialSkin, IndexOf(killSkin));
  EXPECT_EQ(data_->GetSkinID(), 0) << "the record keeps its skin";
  EXPECT_FALSE(store().PanelOpen());
  EXPECT_TRUE(mainMenu().playButton->interactable) << "ready to play in it";
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  EXPECT_EQ(run_->game().trialSkin, IndexOf(killSkin)) << "worn through the match";
  run_->game().Continue();
  EXPECT_FALSE(run_->game().trialSkin) << "the match over, the equipped skin is back";
  EXPECT_EQ(data_->GetSkinID(), 0);
  // Trying a skin must not unlock it.
  EXPECT_TRUE(data_->GetSpinnerSKULockedData(killSkin));

  Press("StoreButton");
  run_->Advance(0.5);
  Press(std::string("StoreCell_") + killSkin);
  Press("TryButton");
  menu().OnRightArrowPressed();
  EXPECT_FALSE(run_->game().trialSkin) << "another skin chosen takes the tried one off";
}

TEST_F(StoreScreens, EachDailyBonusCollectedCountsTowardTheRewardedSkins) {
  const int need =
      run_->game().spinnerMarketList->products[static_cast<std::size_t>(IndexOf(rewardedSkin))].need;
  // With a need of 1 the loop would never see the skin still locked after a bonus.
  ASSERT_GT(need, 1);
  for (int collected = 1; collected <= need; ++collected) {
    SCOPED_TRACE(collected);
    // Each round asks for the bonus, rebuilds the menu and waits before pressing collect, so that
    // every bonus goes through its button as in play.
    run_->screens().popups.ShowDailyBonus(true);
    Rebuild();
    run_->Advance(1.5);
    Press("DailyBonusCollectButton");
    run_->Advance(0.5);
    EXPECT_EQ(data_->GetSpinnerSKUData(rewardedSkin), collected);
    // With a need of 3, for example, the skin would stay locked after bonuses 1 and 2 and open on
    // the third.
    EXPECT_EQ(data_->GetSpinnerSKULockedData(rewardedSkin), collected < need);
  }
  // The last rebuild came before the last collect, so the cell must have been refreshed by the
  // collecting itself.
  EXPECT_FALSE(Shown(&CellOf(rewardedSkin).blocker->gameObject())) << "the cell shows it unlocked at once";
  EXPECT_TRUE(data_->GetSpinnerSKULockedData(coinSkin)) << "only rewarded skins count bonuses";
}

TEST_F(StoreScreens, ABoughtSkinsCellCelebratesForAMoment) {
  data_->SetCoinCount(800);
  Press(std::string("StoreCell_") + coinSkin);
  Press("BuyButton");
  const Cell& cell = CellOf(coinSkin);
  // The ray is lit a frame after the purchase and must be out again within the next 1.5 seconds.
  EXPECT_TRUE(Shown(cell.lightRay.Get()));
  run_->Advance(1.5);
  EXPECT_FALSE(Shown(cell.lightRay.Get()));
}

TEST_F(StoreScreens, ARandomSkinIsAnotherUnlockedOneWhenThereIsOne) {
  // Replaces the whole list of unlocked skins, so the draw has exactly one candidate, the one
  // already worn.
  data_->SetAllUnlockedSpinners({startingSkin});
  store().SetCurrentIndex(0);
  menu().RandomSkin();
  EXPECT_EQ(data_->GetSkinID(), 0) << "the only unlocked skin is picked again";

  data_->SetAllUnlockedSpinners({startingSkin, freeSkin});
  // One draw could avoid the current skin by luck. If repeats were allowed at even odds, twenty
  // draws without one would come about once in a million.
  for (int i = 0; i < 20; ++i) {
    const int before = store().CurrentIndex();
    menu().RandomSkin();
    EXPECT_NE(data_->GetSkinID(), before);
    EXPECT_EQ(store().CurrentIndex(), data_->GetSkinID());
  }
}

TEST_F(StoreScreens, TheNewSkinNotificationsTapWearsTheSkinUnlockedLast) {
  // Reaches exactly the 25 kills the challenge asks for.
  data_->SetTotalKillCount(25);
  std::string icon;
  bool notify = false;
  // Both arguments are filled in by the call: whether there is something to announce, and the icon
  // that the panel is then opened with.
  run_->game().spinnerMarketList->CheckSkins(icon, notify);
  ASSERT_TRUE(notify);
  menu().OpenNotificationPanel(icon);
  run_->Advance(0.6);
  Press("NotificationPanel");
  // Nothing but the notification was tapped, so the skin to wear must come from the unlock itself.
  EXPECT_EQ(data_->GetSkinID(), IndexOf(killSkin));
  EXPECT_FALSE(Shown(run_->screens().popups.widgets.store2NotifyBubble.Get()));
  EXPECT_TRUE(Shown(CellOf(killSkin).selectedIndicator.Get()));
  EXPECT_TRUE(mainMenu().playButton->interactable);
}

TEST_F(StoreScreens, EscapeClosesThePopupThenTheStoreThenNothing) {
  Input& input = *run_->scene().GetSystem<Input>();
  // Press and release each get a frame of their own, so every call is a separate key press and
  // closes one layer at most.
  const auto escape = [&] {
    input.KeyDown(Key::Escape);
    run_->Advance(GameRun::frame);
    input.KeyUp(Key::Escape);
    run_->Advance(GameRun::frame);
  };
  Press("StoreButton");
  run_->Advance(0.5);
  Press(std::string("StoreCell_") + coinSkin);
  ASSERT_TRUE(Shown(store().widgets.store2InfoPanelHolder.Get()));
  escape();
  EXPECT_FALSE(Shown(store().widgets.store2InfoPanelHolder.Get()));
  EXPECT_TRUE(store().PanelOpen()) << "one step back at a time";
  escape();
  EXPECT_FALSE(store().PanelOpen());
  // Called directly because its result is the point: false says that there was nothing left to
  // close.
  EXPECT_FALSE(menu().OnBackPressed()) << "the bare menu has nothing to close";
  EXPECT_TRUE(mainMenu().menuCanvas->gameObject().activeSelf());
}

}  // namespace
}  // namespace whirl
