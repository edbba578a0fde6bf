// The menu's panels: level-up, the daily bonus, the rate-us button, the end screen's double-coin
// button and the hidden tuning panel.
#include <algorithm>
#include <string>

#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

constexpr int dailyBonusCoins = 1000;
/// How far the daily bonus card travels, in the popup's local units.
constexpr float dailyBonusTravel = 1500.0f;
/// More opponents than this would only stall the spawner; a typing slip should not.
constexpr int maxOpponents = 100;

Routine CloseLevelUpLater(MenuManager& menu) {
  co_await Wait(1.0);
  menu.CloseLevelUpPanel();
}

Routine OpenDailyBonusLater(MenuManager& menu, double seconds) {
  co_await Wait(seconds);
  menu.OpenDailyBonusPanel();
}

/// A tuning input's text as a count within [0, most]; not a whole number counts as 0.
int CountFromText(std::string_view text, int most) {
  return std::clamp(Tovo::ParseDecimal(text).value_or(0), 0, most);
}

void SetWeight(int& field, int id, std::string_view text) {
  field = CountFromText(text, Tovo::maxWeight);
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetDictionaryValueWithID(id, field);
}

void Show(InputField* input, int value) {
  if (input) input->SetText(std::to_string(value));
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
  CoinCount(SaturatingAdd(coinCount, dailyBonusCoins));
  if (DataManager::Instance) DataManager::Instance->SetCoinCount(coinCount);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!tweens || !dailyBonusPopUp || !dailyBonusCardUp) {
    CloseDailyBonusPanel();
    return;
  }
  dailyBonusCardUp = false;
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

void MenuManager::OnQozButtonPressed() {
  if (isQozSettingsOpen)
    CloseQozSettings();
  else
    OpenQozSettings();
}

void MenuManager::OpenQozSettings() {
  SetActive(qozSettingsPanel, true);
  isQozSettingsOpen = true;
  const SettingsManager* settings = SettingsManager::Instance;
  if (!settings) return;
  Show(qozOpponentInput, settings->oponnentCount);
  Show(qozAggressiveInput, settings->aggresiveCount);
  Show(qozDefaultInput, settings->defaultCount);
  Show(qozAggresive2Input, settings->aggresive2Count);
  Show(qozjCenterInput, settings->centerCount);
}

void MenuManager::ChangeOpponentsCount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance)
    settings->oponnentCount = CountFromText(value, maxOpponents);
}

void MenuManager::ChangeDefaultAICount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->defaultCount, 0, value);
}

void MenuManager::ChangeAggressiveAICount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->aggresiveCount, 1, value);
}

void MenuManager::ChangeAggresive2Count(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->aggresive2Count, 2, value);
}

void MenuManager::ChangeCenterCount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->centerCount, 3, value);
}

}  // namespace whirl
