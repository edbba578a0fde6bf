// The menu's panels in the running game: the popups taking turns over the menu, the daily bonus of
// a new day, the level-up panel after a level gain, the rate button's store page and the hidden
// tuning panel.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

// Opens the menu's panels in a running game and checks when they show, what answers them and what
// they leave stored. Start boots a game at a chosen time on the fixture's folder, so a second
// Start in a test continues the same record, for instance on the next day. Tests then set progress
// values, end a match or call the menu, let game time pass and look at the widgets.
// MenuPopupsShown gives the popups that are up together with the button that answers each. The
// tuning panel is separate: it is opened by taps or a shortcut, and its fields feed the settings
// that shape a match.
Button& Named(GameRun& run, std::string_view name) {
  Button* button = run.scene().GetSystem<UiEvents>()->FindButton(name);
  EXPECT_NE(button, nullptr) << name;
  return *button;
}

// Asks for full opacity, so a canvas still fading in or out does not count, and neither does a
// null one. Where a test cares only that a panel is present, it reads the active flag instead.
bool Shown(const CanvasGroup* canvas) {
  return canvas && canvas->gameObject().activeSelf() && canvas->alpha == 1.0f;
}

// The folder belongs to the fixture and not to the run, which is what lets one test start the game
// several times on the same saved data.
class Popups : public ::testing::Test {
 protected:
  /// A popup of the menu's turns: the object that shows it and the button that answers it.
  struct MenuPopupShown {
    const char* name;
    const GameObject* widget;
    const char* answer;
  };
  void Start(Clock::Utc now = MorningOfTheTenth()) {
    // Ends the old game first: with the assignment alone, the new one would be built while the old
    // one still lived on the same folder. Whatever a test took from the earlier run is void after
    // this and has to be fetched again.
    run_.reset();
    run_ = std::make_unique<GameRun>(folder_.path(), GameSceneOptions{}, 7, now);
    ASSERT_TRUE(run_->error().empty()) << run_->error();
    ASSERT_GT(run_->BootToMenu(), 0.0);
  }
  PopupScreen& popups() { return run_->screens().popups; }
  /// The menu's popups that show now.
  std::vector<MenuPopupShown> MenuPopupsShown() {
    const PopupWidgets& w = popups().widgets;
    // Built anew on each call, so the pointers belong to the current run even after another Start.
    const MenuPopupShown all[] = {
        {"TournamentReward", &w.tournamentRewardPopUp->gameObject(), "TournamentRewardOkButton"},
        {"LevelUp", &w.levelUpHolder->gameObject(), "LevelUpOkButton"},
        {"NewSkin", w.notificationPanel.Get(), "NotificationCloseButton"},
        {"DailyBonus", &w.dailyBonusBackground->gameObject(), "DailyBonusCollectButton"},
        {"RateUs", &w.rateUsCanvas->gameObject(), "RateUsLaterButton"},
    };
    std::vector<MenuPopupShown> shown;
    // Goes by the active flag alone: a popup counts from the moment it is switched on until it is
    // switched off, its slides and fades included.
    for (const MenuPopupShown& popup : all)
      if (popup.widget->activeSelf()) shown.push_back(popup);
    return shown;
  }
  const TuningWidgets& tuning() { return run_->screens().tuning.widgets; }
  /// Taps the tuning panel's corner at game times `gaps` seconds apart, the first one now.
  void TapTheCorner(const std::vector<double>& gaps) {
    // Time passes before each tap, so the first gap only delays the series, and the time from
    // first tap to last is the sum of the others: 0.0, 0.1, 0.1, 0.1, 0.1 gives five taps in 0.4
    // s.
    for (const double gap : gaps) {
      run_->Advance(gap);
      // The corner must accept taps 0.1 s apart, so it cannot rest after a press as the menu's
      // other buttons do.
      EXPECT_TRUE(Named(*run_, "QozToggleButton").Click());
    }
  }
  void OpenTuning() {
    TapTheCorner({0.0, 0.1, 0.1, 0.1, 0.1});
    ASSERT_TRUE(run_->screens().tuning.Shown());
  }
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

// A new day's first match that gains a level, unlocks a skin and is the fifth win: nothing opens
// during the match or on its end card, then over the menu one popup at a time, each once the one
// before has gone.
TEST_F(Popups, TakeTurnsOverTheMenuAndNeverOpenOverAMatchOrAnEndCard) {
  // The first start puts the first day on record, which brings no bonus; the second, a day later,
  // finds a new day.
  Start();
  Start(MorningOfTheTenth() + std::chrono::hours{24});
  ProgressManager& progress = *ProgressManager::Instance;
  // One point short, so that whatever the match earns brings the level.
  progress.playerEXP = progress.nextLevelEXPReq - 1;
  progress.totalKillCount = 25;
  progress.totalWinCount = 4;
  // The win count is held in two places, and both are set to 4 so that this match makes the fifth
  // win.
  DataManager::Instance->SetTotalWinCount(4);
  UiEvents& ui = *run_->scene().GetSystem<UiEvents>();
  ASSERT_TRUE(ui.Press("PlayButton")) << "pressed within the second the daily bonus waits";

  GameManager& game = run_->game();
  const auto nothingShown = [&] { return MenuPopupsShown().empty(); };
  // Stops at whichever comes first, a popup or the start of the match. The check after it tells
  // which one it was.
  ASSERT_GT(run_->RunUntil([&] { return !nothingShown() || game.gameState == GameState::inGame; }, 10.0),
            0.0);
  EXPECT_TRUE(nothingShown()) << "the count-down";
  // RunUntil gives a negative result when the time runs out first, so this passes if two whole
  // seconds go by without a popup.
  EXPECT_LT(run_->RunUntil([&] { return !nothingShown(); }, 2.0), 0.0) << "the match";
  game.EndMatch();
  ASSERT_TRUE(ProgressManager::Instance->win) << "the player, first to join, is left standing";
  EXPECT_TRUE(DataManager::Instance->IsRated()) << "rate-us counts as offered at the win itself";
  EXPECT_LT(run_->RunUntil([&] { return !nothingShown(); }, 2.0), 0.0) << "the end card";

  ASSERT_TRUE(ui.Press("ContinueButton"));
  std::vector<std::string> order;
  // The condition does the work here: whenever it finds a popup it has not met, it notes the name
  // and presses the answer. The result is not looked at, because running out of time leaves the
  // list short and the comparison below fails.
  run_->RunUntil(
      [&] {
        const std::vector<MenuPopupShown> shown = MenuPopupsShown();
        EXPECT_LE(shown.size(), 1u) << "at " << run_->time();
        // A popup stays active for a while after its answer, the level-up panel for about a
        // second. Without the comparison with the last name it would be noted and pressed again on
        // the way out.
        if (shown.empty() || (!order.empty() && order.back() == shown.front().name)) return false;
        order.push_back(shown.front().name);
        EXPECT_TRUE(ui.Press(shown.front().answer)) << shown.front().name;
        return order.size() == 4;
      },
      20.0);
  EXPECT_EQ(order, (std::vector<std::string>{"LevelUp", "NewSkin", "DailyBonus", "RateUs"}));
}

TEST_F(Popups, TheNewSkinNoticeStaysUntilDismissedAndCanBePressedOverAnyBackdrop) {
  Start();
  UiEvents& ui = *run_->scene().GetSystem<UiEvents>();
  const PopupWidgets& w = popups().widgets;
  run_->menu().OpenNotificationPanel("star");
  run_->Advance(10.0);
  ASSERT_TRUE(w.notificationPanel->activeSelf()) << "still there after ten seconds";
  // Opens another screen while the notice is up, to put a backdrop there that could swallow its
  // taps.
  ASSERT_TRUE(ui.Press("SettingsButton"));
  run_->Advance(0.5);
  EXPECT_TRUE(ui.Reachable(*w.notification)) << "a tap on it reaches it over the settings' backdrop";
  EXPECT_TRUE(ui.Reachable(*w.notificationClose));

  ASSERT_TRUE(ui.Press("NotificationCloseButton"));
  run_->Advance(0.4);
  EXPECT_FALSE(w.notificationPanel->activeSelf());
  // Opens the menu again, which is when a notice that is still owed would come back.
  run_->menu().Init();
  run_->Advance(1.0);
  EXPECT_FALSE(w.notificationPanel->activeSelf()) << "dismissed for good";
}

TEST_F(Popups, TheNewSkinNoticeStepsAsideForTheTournamentsBonusAndForAMatchAndComesBack) {
  Start();
  const PopupWidgets& w = popups().widgets;
  run_->menu().OpenNotificationPanel("star");
  run_->Advance(1.0);
  // No frame runs before the two checks below, so the notice has to leave and the bonus has to
  // stand at full opacity within this call.
  popups().AskForTournamentReward(1500);
  EXPECT_FALSE(w.notificationPanel->activeSelf());
  EXPECT_TRUE(Shown(w.tournamentRewardPopUp.Get())) << "the bonus asked for by a press shows at once";
  ASSERT_TRUE(Named(*run_, "TournamentRewardOkButton").Click());
  run_->Advance(GameRun::frame);
  EXPECT_TRUE(w.notificationPanel->activeSelf()) << "back once the bonus is taken";

  // The match is started without answering the notice. It is therefore put off and not dismissed,
  // which is why it is due again at the next menu.
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  EXPECT_FALSE(w.notificationPanel->activeSelf()) << "not over the match";
  run_->game().EndMatch();
  ASSERT_TRUE(Named(*run_, "ContinueButton").Click());
  run_->Advance(1.0);
  EXPECT_TRUE(w.notificationPanel->activeSelf()) << "back at the next menu, not yet seen";
}

TEST_F(Popups, TheDailyBonusComesWithANewDayStaysUntilTakenAndPaysOneThousandStoredAtOnce) {
  Start();
  // Past the second that the bonus waits, so its absence is not just a matter of looking too
  // early.
  run_->Advance(1.5);
  EXPECT_FALSE(popups().widgets.dailyBonusBackground->gameObject().activeSelf())
      << "the first day has no bonus";

  const Clock::Utc nextDay = MorningOfTheTenth() + std::chrono::hours{24};
  Start(nextDay);
  MenuManager& menu = run_->menu();
  CanvasGroup* backdrop = popups().widgets.dailyBonusBackground.Get();
  Transform& card = popups().widgets.dailyBonusPopUp->transform();
  // Copied before the card moves, as the point from which both the slide up and the return are
  // measured.
  const glm::vec3 rest = card.localPosition();
  EXPECT_TRUE(popups().ShowDailyBonus());
  // The day's flag is cleared, yet ShowDailyBonus above is true: from here on the popups hold the
  // offer, which is why a later Init can make it again.
  EXPECT_FALSE(DataManager::Instance->newDayBegan) << "the menu took the day change over";

  // Every menu of the day offers it until it is taken, 1 s after the menu opens; the card slides
  // up once however often it is offered.
  for (int menus = 0; menus < 2; ++menus) {
    menu.Init();
    run_->Advance(0.9);
    EXPECT_FALSE(backdrop->gameObject().activeSelf());
    run_->Advance(0.5);
    EXPECT_TRUE(Shown(backdrop));
    EXPECT_NEAR(card.localPosition().y, rest.y + 1500.0f, 1e-3f);
  }

  const int coins = DataManager::Instance->GetCoinCount();
  ASSERT_TRUE(Named(*run_, "DailyBonusCollectButton").Click());
  EXPECT_EQ(DataManager::Instance->GetCoinCount(), coins + 1000) << "stored before the card leaves";
  EXPECT_EQ(menu.CoinCount(), coins + 1000);
  EXPECT_FALSE(popups().ShowDailyBonus());
  // Calls the handler itself, past the button and its rest after a press, so it is the handler
  // that has to refuse a second payment.
  menu.OnDailyBonusConnectButtonPressed();
  EXPECT_EQ(DataManager::Instance->GetCoinCount(), coins + 1000) << "taken once";
  run_->Advance(0.3);
  EXPECT_FALSE(backdrop->gameObject().activeSelf());
  EXPECT_NEAR(card.localPosition().y, rest.y, 1e-3f) << "back where it waits for tomorrow";

  menu.Init();
  run_->Advance(1.5);
  EXPECT_FALSE(backdrop->gameObject().activeSelf()) << "taken today";

  // Two hours later on the same day, in a new game: both the coins and the fact that the bonus was
  // taken have to come from the saved record.
  Start(nextDay + std::chrono::hours{2});
  EXPECT_EQ(DataManager::Instance->GetCoinCount(), coins + 1000) << "the coins were in the file";
  run_->Advance(1.5);
  EXPECT_FALSE(popups().widgets.dailyBonusBackground->gameObject().activeSelf()) << "the same day";
}

TEST_F(Popups, TheLevelUpPanelOpensAtTheMenuAfterALevelGainAndClosesASecondAfterItsButton) {
  Start();
  ProgressManager& progress = *ProgressManager::Instance;
  // Copied now, because the match result below raises the level in the same object.
  const int level = progress.playerLevel;
  progress.playerEXP = progress.nextLevelEXPReq - 1;
  progress.SetEndGameProgress(1, 3);
  run_->game().Continue();
  run_->Advance(GameRun::frame);
  EXPECT_TRUE(Shown(popups().widgets.levelUpHolder.Get()));
  EXPECT_EQ(popups().widgets.levelUpText->text, std::to_string(level + 1));

  ASSERT_TRUE(Named(*run_, "LevelUpOkButton").Click());
  // 0.9 s after the button the panel is still up; the next 0.2 s bring it to 1.1 s, past the
  // second it stays.
  run_->Advance(0.9);
  EXPECT_TRUE(popups().widgets.levelUpHolder->gameObject().activeSelf());
  run_->Advance(0.2);
  EXPECT_FALSE(popups().widgets.levelUpHolder->gameObject().activeSelf());

  // Far from the next level, and with a result of nothing won, so this Continue brings no gain.
  progress.playerEXP = 0;
  progress.SetEndGameProgress(0, 0);
  run_->game().Continue();
  run_->Advance(GameRun::frame);
  EXPECT_FALSE(popups().widgets.levelUpHolder->gameObject().activeSelf()) << "no gain, no panel";
}

TEST_F(Popups, TheRateButtonOpensTheStorePageAndCloses) {
  Start();
  std::vector<std::string> opened;
  // Takes the place of the device's browser: it writes the address down and reports success, so no
  // real page is opened.
  run_->device().browser = Browser([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  MenuManager& menu = run_->menu();
  menu.OpenRateUsPanel();
  ASSERT_TRUE(Named(*run_, "RateUsRateButton").Click());
  EXPECT_EQ(opened, std::vector<std::string>{popups().storePageUrl});
  // Checked with no time in between: the click that opens the page also closes the panel.
  EXPECT_FALSE(popups().widgets.rateUsCanvas->gameObject().activeSelf());
}

TEST_F(Popups, TheTuningPanelOpensOnlyByFiveTapsOnItsCornerWithinTwoSecondsOrCtrlShiftT) {
  Start();
  const TuningPanel& panel = run_->screens().tuning;
  struct Case {
    const char* name;
    std::vector<double> gaps;
    bool opens;
  };
  // The limit counts from the first to the last of five taps. Four gaps of 0.5 s make exactly 2.0
  // s and still open the panel; 0.52 in the last one makes 2.02 s and does not. In the six-tap
  // case the first tap drops out, and the last five span 1.6 s.
  const Case cases[] = {
      {"one tap", {0.0}, false},
      {"four quick ones", {0.0, 0.1, 0.1, 0.1}, false},
      {"five within two seconds", {0.0, 0.5, 0.5, 0.5, 0.5}, true},
      {"five over more than two seconds", {0.0, 0.5, 0.5, 0.5, 0.52}, false},
      {"the last five of six within two seconds", {0.0, 2.5, 0.4, 0.4, 0.4, 0.4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Longer than the two-second window. The first gap in a case is 0, so without this wait the
    // taps of the case before would count towards the five.
    run_->Advance(3.0);  // the taps before are long past
    TapTheCorner(c.gaps);
    EXPECT_EQ(panel.Shown(), c.opens);
    EXPECT_EQ(tuning().qozSettingsPanel->activeSelf(), c.opens);
    if (panel.Shown()) {
      // As many taps, and as quick, as it takes to open the panel, to show that the same gesture
      // does not also close it.
      TapTheCorner({0.1, 0.1, 0.1, 0.1, 0.1});
      EXPECT_TRUE(panel.Shown()) << "taps on the corner do not close it";
      ASSERT_TRUE(Named(*run_, "QozCloseButton").Click());
      EXPECT_FALSE(panel.Shown());
    }
  }

  Input& input = *run_->scene().GetSystem<Input>();
  // Presses the modifiers before T and lets T go before them, so they are down for the whole time
  // that T is. The frame at the end lets the releases through before the next attempt.
  const auto shortcut = [&](std::initializer_list<Key> held) {
    for (const Key key : held) input.KeyDown(key);
    input.KeyDown(Key::T);
    run_->Advance(GameRun::frame);
    input.KeyUp(Key::T);
    for (const Key key : held) input.KeyUp(key);
    run_->Advance(GameRun::frame);
  };
  shortcut({});
  shortcut({Key::Control});
  shortcut({Key::Shift});
  EXPECT_FALSE(panel.Shown()) << "T without both Control and Shift";
  shortcut({Key::Control, Key::Shift});
  EXPECT_TRUE(panel.Shown());
  shortcut({Key::Control, Key::Shift});
  EXPECT_FALSE(panel.Shown()) << "the shortcut again closes it";
}

TEST_F(Popups, TheTuningPanelShowsTheSettingsAndItsEditsReachTheMix) {
  Start();
  MenuManager& menu = run_->menu();
  SettingsManager& settings = *SettingsManager::Instance;
  settings.oponnentCount = 7;
  // The ids follow the order of the fields below: 0 default, 1 aggressive, 2 the second aggressive
  // one, 3 center. The values differ so that two swapped fields would show.
  settings.SetDictionaryValueWithID(0, 40);
  settings.SetDictionaryValueWithID(1, 30);
  settings.SetDictionaryValueWithID(2, 20);
  settings.SetDictionaryValueWithID(3, 10);

  OpenTuning();
  EXPECT_TRUE(tuning().qozSettingsPanel->activeSelf());
  EXPECT_EQ(tuning().qozOpponentInput->text(), "7");
  EXPECT_EQ(tuning().qozDefaultInput->text(), "40");
  EXPECT_EQ(tuning().qozAggressiveInput->text(), "30");
  EXPECT_EQ(tuning().qozAggresive2Input->text(), "20");
  EXPECT_EQ(tuning().qozjCenterInput->text(), "10");

  // Typing into a field reaches the settings when editing ends.
  tuning().qozOpponentInput->Focus();
  tuning().qozOpponentInput->SetText("12");
  // Ending the edit is what hands the text over; the settings are read right after it, with no
  // frame in between.
  tuning().qozOpponentInput->EndEdit();
  EXPECT_EQ(settings.oponnentCount, 12);

  using Change = void (MenuManager::*)(std::string_view);
  struct Case {
    Change change;
    const char* typed;
    // Points at the live setting, so the loop reads what the change has just written.
    const int* field;
    int expected;
    int mixId;  // -1: not a mix weight
  };
  // Text that is not a whole number gives 0, so 3.5 becomes 0 and not 3, while spaces around a
  // number are ignored. Values outside the range go to its nearest end: 100000 opponents become
  // 100, -20 becomes 0, and the largest int becomes Tovo::maxWeight.
  const Case cases[] = {
      {&MenuManager::ChangeOpponentsCount, "many", &settings.oponnentCount, 0, -1},
      {&MenuManager::ChangeOpponentsCount, "100000", &settings.oponnentCount, 100, -1},
      {&MenuManager::ChangeDefaultAICount, " 55 ", &settings.defaultCount, 55, 0},
      {&MenuManager::ChangeDefaultAICount, "", &settings.defaultCount, 0, 0},
      {&MenuManager::ChangeAggressiveAICount, "3.5", &settings.aggresiveCount, 0, 1},
      {&MenuManager::ChangeAggresive2Count, "-20", &settings.aggresive2Count, 0, 2},
      {&MenuManager::ChangeCenterCount, "2147483647", &settings.centerCount, Tovo::maxWeight, 3},
      {&MenuManager::ChangeCenterCount, "65", &settings.centerCount, 65, 3},
  };
  for (const Case& c : cases) {
    (menu.*c.change)(c.typed);
    EXPECT_EQ(*c.field, c.expected) << '"' << c.typed << '"';
    // A weight is kept twice, in its own field and in the mix under its id, and a change has to
    // reach both.
    if (c.mixId >= 0) {
      EXPECT_EQ(settings.GetDictionaryValueWith(c.mixId), c.expected) << '"' << c.typed << '"';
    }
  }

  ASSERT_TRUE(Named(*run_, "QozCloseButton").Click());
  EXPECT_FALSE(tuning().qozSettingsPanel->activeSelf()) << "its cross closes it";
  EXPECT_FALSE(run_->screens().tuning.Shown());
}

TEST_F(Popups, TheTuningPanelsOpponentCountAndMixShapeTheNextMatch) {
  Start();
  OpenTuning();
  // Follows what a player does, focus, type and leave the field, because setting the text without
  // ending the edit would not be a finished entry.
  const auto type = [](const Ref<InputField>& input, const char* text) {
    input->Focus();
    input->SetText(text);
    input->EndEdit();
  };
  type(tuning().qozOpponentInput, "4");
  // With the other weights at 0, center is the one kind left to draw, so the outcome does not
  // depend on chance.
  type(tuning().qozDefaultInput, "0");
  type(tuning().qozAggressiveInput, "0");
  type(tuning().qozAggresive2Input, "0");
  type(tuning().qozjCenterInput, "100");
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  const std::vector<ObjectRef>& players = run_->players().players;
  ASSERT_EQ(players.size(), 5u) << "the player and the four opponents typed in";
  for (const ObjectRef& spinner : players) {
    const Spinner& s = *spinner->GetComponent<Spinner>();
    // Leaves out the player's own spinner, which is in the list but is not driven by the computer.
    if (s.controllerType == Spinner::ControllerType::AI) {
      EXPECT_EQ(s.aiType, Spinner::AIType::center);
    }
  }
}

}  // namespace
}  // namespace whirl
