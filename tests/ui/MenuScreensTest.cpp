// The main menu's controls in the running game: the press animation's pause, the vibration
// icon's states, the skin arrows' wrap, the joined line's end and its absence from a respawn.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// Drives the main menu's controls in a booted game and compares the stored setting with what the
// menu shows. The tests reach a control either by clicking its button, which brings in the press
// animation and its pause, or by calling the MenuManager handler, which does not. Stored values
// are read through DataManager::Instance, so they belong to the game that the fixture started. The
// folder is declared before the game so that it outlives it.
class MenuScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
  }
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

TEST_F(MenuScreens, ASecondTapWithinTwoTenthsOfASecondDoesNothing) {
  Button& vibrate = *run_->scene().GetSystem<UiEvents>()->FindButton("VibrateButton");
  const bool before = DataManager::Instance->GetVibrateOn();
  ASSERT_TRUE(vibrate.Click());
  EXPECT_EQ(DataManager::Instance->GetVibrateOn(), !before);
  run_->Advance(0.1);
  EXPECT_FALSE(vibrate.Click()) << "the button rests while it pops";
  EXPECT_EQ(DataManager::Instance->GetVibrateOn(), !before);
  // 0.24 s after the first click, past the 0.2 s rest, but only 0.14 s after the refused one. The
  // click below therefore also shows that a refused click does not lengthen the rest.
  run_->Advance(0.14);
  EXPECT_TRUE(vibrate.Click());
  EXPECT_EQ(DataManager::Instance->GetVibrateOn(), before);
}

TEST_F(MenuScreens, TheVibrationIconShowsEitherStateWithoutFadingIntoItsButton) {
  MenuManager& menu = run_->menu();
  const Button& button = *menu.Screens().mainMenu.widgets.vibrateButton;
  const UiImage& icon = *menu.Screens().mainMenu.widgets.vibrateButtonImage;
  ASSERT_NE(button.targetGraphic, nullptr);
  // Two presses pass through both states, whichever one the game starts in. The handler is called
  // directly, so no wait for the button's rest is needed between them.
  for (int press = 0; press < 2; ++press) {
    menu.OnVibratebuttonPressed();
    const bool on = DataManager::Instance->GetVibrateOn();
    SCOPED_TRACE(on ? "on" : "off");
    EXPECT_EQ(icon.sprite, on ? "vibrate_on" : "vibrate_off");
    EXPECT_NE(icon.color, button.targetGraphic->color) << "tinted as its face, the phone would vanish";
  }
}

TEST_F(MenuScreens, TheSkinArrowsWrapAroundTheCatalogue) {
  const int skins = static_cast<int>(run_->game().spinnersPrefab.size());
  // With a single skin the last index would also be 0, and the wrap could not be seen.
  ASSERT_GT(skins, 1);
  DataManager::Instance->SetSkinID(skins - 1);
  run_->menu().OnRightArrowPressed();
  EXPECT_EQ(DataManager::Instance->GetSkinID(), 0);
  EXPECT_EQ(run_->screens().store.CurrentIndex(), 0);
  // Goes back over the same edge: from index 0 the left arrow leads to the last skin.
  run_->menu().OnLeftArrowPressed();
  EXPECT_EQ(DataManager::Instance->GetSkinID(), skins - 1);
  run_->Advance(GameRun::frame);
  EXPECT_EQ(run_->players().players.size(), 1u) << "one spinner on the stage, in the new skin";
}

TEST_F(MenuScreens, TheJoinedLineEndsOnAFullLobbyAndPastItShowsNA) {
  MenuManager& menu = run_->menu();
  const Text& joined = *menu.Screens().mainMenu.widgets.joinedText;
  // 10 is the last value with a line of its own, the full lobby; 11 lies just past the end and 0
  // is the first entry.
  menu.JoinedDisplayCount(10);
  EXPECT_EQ(joined.text, LocalizationManager::Localized("lobby_full"));
  menu.JoinedDisplayCount(11);
  EXPECT_EQ(joined.text, "N/A");
  menu.JoinedDisplayCount(0);
  EXPECT_NE(joined.text.find(DataManager::Instance->GetDisplayName()), std::string::npos)
      << "entry 0 is the player's spinner: " << joined.text;
}

TEST_F(MenuScreens, ARespawnsCountDownHasNoJoinedLineAndTheNextMatchHasItAgain) {
  MenuManager& menu = run_->menu();
  // The text's parent is the object that gets switched, so the test watches that one and not the
  // text.
  const GameObject& line = menu.Screens().mainMenu.widgets.joinedText->transform().parent()->gameObject();
  menu.OpenReSpawnCanvas();
  EXPECT_FALSE(line.activeSelf()) << "a full lobby is no news in the middle of a match";
  menu.CloseReSpawnCanvas();
  menu.OpenPreGameCanvas();
  EXPECT_TRUE(line.activeSelf());
}

}  // namespace
}  // namespace whirl
