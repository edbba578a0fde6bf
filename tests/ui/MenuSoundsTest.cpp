// What the menus want heard, in the running game: each press, purchase, unlock, level, bonus,
// round result and coin count at its moment, once.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../core/RecordedSounds.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "progression/ProgressManager.h"
#include "store/SpinnerMarketList.h"
#include "tournament/TournamentManager.h"

namespace whirl {
namespace {

class MenuSounds : public ::testing::Test {
 protected:
  void SetUp() override { Start(MorningOfTheTenth()); }
  /// A start of the game on the same record at `now`, heard from its menu on.
  void Start(Clock::Utc now) {
    sounds_.reset();
    run_.reset();
    run_ = std::make_unique<GameRun>(folder_.path(), GameSceneOptions{}, 7, now);
    ASSERT_EQ(run_->error(), "");
    ASSERT_GT(run_->BootToMenu(), 0.0);
    sounds_ = std::make_unique<RecordedSounds>(*run_);
  }
  UiEvents& ui() { return *run_->scene().GetSystem<UiEvents>(); }
  /// Clicks the button called `name`, then waits out its press animation (the button takes no
  /// second press during it); whether it could be pressed.
  bool Press(std::string_view name) {
    const bool pressed = ui().Press(name);
    run_->Advance(0.25);
    return pressed;
  }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  std::unique_ptr<RecordedSounds> sounds_;
};

TEST_F(MenuSounds, EveryPressClicksOnceAndAButtonThatCannotBePressedIsSilent) {
  struct Step {
    const char* name;
    bool clicks;
  };
  // Through the menu's wiring, the settings', a store cell's own and the tournament screen's. With
  // no coins the locked coin skin's buy button shows but cannot be pressed.
  for (const Step& step : std::vector<Step>{{"SettingsButton", true},
                                            {"SettingsCloseButton", true},
                                            {"StoreButton", true},
                                            {"StoreCell_sku_Spinner_3", true},
                                            {"BuyButton", false},
                                            {"StoreCloseButton", true},
                                            {"TournamentButton", true},
                                            {"TournamentCloseButton", true},
                                            {"TournamentButton", true},
                                            {"TournamentPlayButton", true}}) {
    ASSERT_NE(ui().FindButton(step.name), nullptr) << step.name;
    sounds_->heard.clear();
    EXPECT_EQ(Press(step.name), step.clicks) << step.name;
    EXPECT_EQ(sounds_->Count(Sound::buttonClick), step.clicks ? 1 : 0) << step.name;
  }
}

TEST_F(MenuSounds, ABuyIsHeardAsAPurchaseAndARefusedOneIsNot) {
  DataManager::Instance->SetCoinCount(800);
  ASSERT_TRUE(Press("StoreCell_sku_Spinner_3"));  // 250 coins
  ASSERT_TRUE(Press("BuyButton"));
  EXPECT_EQ(sounds_->Count(Sound::purchase), 1);
  EXPECT_EQ(sounds_->Count(Sound::unlock), 0) << "a bought skin is not unlocked a second way";
  EXPECT_FALSE(run_->game().spinnerMarketList->BuyProduct("sku_Spinner_10"));  // 1000 coins
  EXPECT_EQ(sounds_->Count(Sound::purchase), 1);
}

TEST_F(MenuSounds, SkinsAMatchUnlocksAreHeardOnceAsItEnds) {
  ProgressManager& progress = *ProgressManager::Instance;
  // The kill skin wants 25 and the win skin 10: this match reaches both.
  progress.totalKillCount = 20;
  progress.totalWinCount = 9;
  progress.SetEndGameProgress(1, 5);
  run_->game().Continue();
  ASSERT_FALSE(DataManager::Instance->GetSpinnerSKULockedData("sku_Spinner_4"));
  ASSERT_FALSE(DataManager::Instance->GetSpinnerSKULockedData("sku_Spinner_7"));
  EXPECT_EQ(sounds_->Count(Sound::unlock), 1) << "one sound for the two skins";
  progress.SetEndGameProgress(0, 0);
  run_->game().Continue();
  EXPECT_EQ(sounds_->Count(Sound::unlock), 1) << "nothing new the next time";
}

TEST_F(MenuSounds, ALevelGainIsHeardWhenItsPanelShowsAndNotWhenTheMenuOpensItAgain) {
  ProgressManager& progress = *ProgressManager::Instance;
  const auto gainALevel = [&] {
    progress.playerEXP = progress.nextLevelEXPReq - 1;
    progress.SetEndGameProgress(1, 3);
    run_->game().Continue();
  };
  gainALevel();
  ASSERT_TRUE(run_->screens().popups.widgets.levelUpHolder->gameObject().activeSelf());
  EXPECT_EQ(sounds_->Count(Sound::levelUp), 1);
  run_->menu().Init();  // the same gain, shown again
  EXPECT_EQ(sounds_->Count(Sound::levelUp), 1);
  gainALevel();
  EXPECT_EQ(sounds_->Count(Sound::levelUp), 2);
}

TEST_F(MenuSounds, TheDailyBonusIsHeardOnceWhenCollected) {
  Start(MorningOfTheTenth() + std::chrono::hours{24});
  run_->Advance(1.5);  // it comes up a second after the menu
  EXPECT_EQ(sounds_->Count(Sound::dailyBonus), 0) << "offered is not collected";
  ASSERT_TRUE(Press("DailyBonusCollectButton"));
  EXPECT_EQ(sounds_->Count(Sound::dailyBonus), 1);
  run_->menu().OnDailyBonusConnectButtonPressed();  // taken: a second tap pays nothing
  EXPECT_EQ(sounds_->Count(Sound::dailyBonus), 1);
}

TEST_F(MenuSounds, ATournamentRoundsResultIsHeardOnceAsTheMatchIsLeft) {
  ProgressManager& progress = *ProgressManager::Instance;
  const auto leaveMatch = [&](bool tournament, bool won) {
    TournamentManager::Instance->isTournamentMatch = tournament;
    progress.SetEndGameProgress(won ? 1 : 0, 0);
    run_->game().Continue();
  };
  leaveMatch(true, true);
  EXPECT_TRUE(run_->screens().tournament.widgets.tournamentCanvas->gameObject().activeSelf())
      << "heard as the screen shows the round";
  EXPECT_EQ(sounds_->Only({Sound::roundWon, Sound::roundLost}), std::vector<Sound>{Sound::roundWon});
  run_->game().Continue();  // a repeated Continue hands no second result on
  leaveMatch(false, true);  // an ordinary match has no round
  leaveMatch(true, false);
  EXPECT_EQ(sounds_->Only({Sound::roundWon, Sound::roundLost}),
            (std::vector<Sound>{Sound::roundWon, Sound::roundLost}));
}

TEST_F(MenuSounds, CoinsEarnedTickWhileTheyCountUpAndNoneAfter) {
  Start(MorningOfTheTenth() + std::chrono::hours{24});
  run_->Advance(1.5);  // the daily bonus is up over the menu
  MenuManager& menu = run_->menu();
  const std::string& counter = run_->screens().mainMenu.widgets.coinCountText->text;
  const int before = menu.CoinCount();
  const auto ticks = [&] {
    std::vector<double> at;
    for (const Heard& h : sounds_->heard)
      if (h.sound == Sound::coinTick) at.push_back(h.at);
    return at;
  };

  const double collected = run_->time();
  ASSERT_TRUE(ui().Press("DailyBonusCollectButton"));
  EXPECT_EQ(menu.CoinCount(), before + 1000) << "held at once, only the counter lags";
  // The counter groups its digits in English: "1,000".
  const auto shown = [&counter] {
    std::string digits = counter;
    std::erase(digits, ',');
    return std::stoi(digits);
  };
  run_->Advance(0.3);
  EXPECT_GT(shown(), before);
  EXPECT_LT(shown(), before + 1000);
  run_->Advance(0.4);
  EXPECT_EQ(shown(), before + 1000);
  const std::vector<double> counted = ticks();
  // A tick every 0.06 s of the 0.6 s count, not one a frame.
  EXPECT_GE(counted.size(), 9u);
  EXPECT_LE(counted.size(), 11u);
  for (std::size_t i = 1; i < counted.size(); ++i) EXPECT_GE(counted[i] - counted[i - 1], 0.06 - 1e-9);
  EXPECT_LE(counted.back(), collected + 0.6 + GameRun::frame);
  run_->Advance(1.0);
  EXPECT_EQ(ticks().size(), counted.size()) << "none after the count";

  // A price paid in the middle of a count shows at once and stops it.
  menu.CoinCount(before + 1500);
  run_->Advance(0.2);
  menu.CoinCount(before + 200);
  EXPECT_EQ(shown(), before + 200);
  const std::size_t stopped = ticks().size();
  EXPECT_GT(stopped, counted.size()) << "the rise before it counted";
  run_->Advance(1.0);
  EXPECT_EQ(ticks().size(), stopped);
  EXPECT_EQ(shown(), before + 200);

  // Coins credited while the menu is away (a match's, at its end) are there when it comes back.
  run_->screens().mainMenu.CloseMainMenu();
  menu.CoinCount(before + 900);
  EXPECT_EQ(shown(), before + 900);
  run_->Advance(1.0);
  EXPECT_EQ(ticks().size(), stopped);
}

}  // namespace
}  // namespace whirl
