// The menu's panels: level-up, the daily bonus, the rate-us button and the end screen's double-coin
// button.
#include <string>

#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// Opens and closes the level-up panel and runs the daily bonus from the card's slide-in to its
// payout. The delayed variants start a routine that waits and then calls the plain method.
// showDailyBonus marks a bonus still to be paid, while dailyBonusCardUp marks a card that has
// travelled in, which keeps the relative moves in and out paired. Without a tween system the bonus
// backdrop is shown or closed directly.
constexpr int dailyBonusCoins = 1000;
/// How far the daily bonus card travels, in the popup's local units.
constexpr float dailyBonusTravel = 1500.0f;

Routine CloseLevelUpLater(MenuManager& menu) {
  co_await Wait(1.0);
  menu.CloseLevelUpPanel();
}

Routine OpenDailyBonusLater(MenuManager& menu, double seconds) {
  co_await Wait(seconds);
  menu.OpenDailyBonusPanel();
}

}  // namespace

void MenuManager::OpenLevelUpPanel(int level) {
  if (!levelUpHolder) return;
  levelUpHolder->gameObject().SetActive(true);
  if (levelUpText) levelUpText->text = std::to_string(level);
  levelUpHolder->alpha = 1.0f;
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Restart("level_up");
}

void MenuManager::OnCloseLevelUp() { StartRoutine(CloseLevelUpLater(*this)); }

void MenuManager::OpenDailyBonusPanel() {
  if (!dailyBonusBackground) return;
  dailyBonusBackground->gameObject().SetActive(true);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!tweens) {
    dailyBonusBackground->alpha = 1.0f;
    return;
  }
  CanvasGroup* backdrop = dailyBonusBackground;
  tweens->To([backdrop] { return backdrop->alpha; }, [backdrop](float a) { backdrop->alpha = a; }, 1.0f, 0.1)
      .SetTarget(backdrop->gameObject());
  // The move is relative, so a second opening would carry the card 3000 units instead of 1500. The
  // flag allows one trip until the claim sends the card back.
  if (dailyBonusPopUp && !dailyBonusCardUp) {
    dailyBonusCardUp = true;
    tweens->LocalMove(dailyBonusPopUp->transform(), glm::vec3(0.0f, dailyBonusTravel, 0.0f), 0.3)
        .SetRelative()
        .SetEase(Ease::OutBack)
        .SetTarget(*dailyBonusPopUp);
  }
}

void MenuManager::OpenDailyBonusPanelAfter(double seconds) {
  StartRoutine(OpenDailyBonusLater(*this, seconds));
}

void MenuManager::OnDailyBonusConnectButtonPressed() {
  // A second tap while the card slides out must not pay twice.
  if (!showDailyBonus) return;
  showDailyBonus = false;
  // The sum passes through CoinCount before coinCount is handed to the data manager, so these two
  // lines must keep their order.
  CoinCount(SaturatingAdd(coinCount, dailyBonusCoins));
  if (DataManager::Instance) DataManager::Instance->SetCoinCount(coinCount);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  // With no card on screen there is nothing to slide out, so the panel closes at once.
  if (!tweens || !dailyBonusPopUp || !dailyBonusCardUp) {
    CloseDailyBonusPanel();
    return;
  }
  dailyBonusCardUp = false;
  // Moves by the same 1500 units in the other direction, which cancels the opening move. Closing
  // waits for the end because it deactivates the backdrop.
  tweens->LocalMove(dailyBonusPopUp->transform(), glm::vec3(0.0f, -dailyBonusTravel, 0.0f), 0.2)
      .SetRelative()
      .SetTarget(*dailyBonusPopUp)
      .OnComplete([this] { CloseDailyBonusPanel(); });
}

void MenuManager::OnRateUsButtonPressed() {
  OpenURL(storePageUrl);
  CloseRateUsPanel();
}

void MenuManager::OnDoubleCoinRewardedButtonPressed() {}

}  // namespace whirl
