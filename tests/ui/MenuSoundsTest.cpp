// What the menus want heard, in the running game: each press, purchase, unlock, level, bonus,
// round result and coin count at its moment, once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../core/RecordedSounds.h"
#include "../platform/files/TempFolder.h"
#include "platform/ui/UiEvents.h"

namespace whirl {
namespace {

class MenuSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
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

}  // namespace
}  // namespace whirl
