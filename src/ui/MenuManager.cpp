#include "ui/MenuManager.h"

#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace whirl {

void MenuManager::Update() {
  const Input* input = scene().GetSystem<Input>();
  const GameManager* game = GameManager::Instance;
  if (input && input->KeyPressed(Key::Escape) && (!game || game->gameState == GameState::inMenu))
    OnBackPressed();
}

bool MenuManager::OnBackPressed() {
  // The panel on top first: the skin popup, the store, the tournament screen, rate-us, level-up,
  // the settings, the tuning panel.
  return screens_.store.Back() || screens_.tournament.Back() || screens_.popups.Back() ||
         screens_.settings.Back() || screens_.tuning.Back();
}

// No reward is offered, so nothing changes.
void MenuManager::OnDoubleCoinRewardedButtonPressed() {}

// ---- the popups ------------------------------------------------------------------------------

void MenuManager::OpenRateUsPanel() { screens_.popups.OpenRateUsPanel(); }
void MenuManager::CloseRateUsPanel() { screens_.popups.CloseRateUsPanel(); }
void MenuManager::OnRateUsButtonPressed() { screens_.popups.OnRateUsButtonPressed(); }
void MenuManager::OpenNotificationPanel(std::string_view icon) {
  screens_.popups.OpenNotificationPanel(icon);
}
void MenuManager::CloseNotificationPanel() { screens_.popups.CloseNotificationPanel(); }
void MenuManager::HideNewSkinBubble() { screens_.popups.HideNewSkinBubble(); }
void MenuManager::OpenLevelUpPanel(int level) { screens_.popups.OpenLevelUpPanel(level); }
void MenuManager::CloseLevelUpPanel() { screens_.popups.CloseLevelUpPanel(); }
void MenuManager::OnCloseLevelUp() { screens_.popups.OnCloseLevelUp(); }
void MenuManager::ShowLevelUpAtMenu(bool show) { screens_.popups.ShowLevelUp(show); }
void MenuManager::OpenDailyBonusPanel() { screens_.popups.OpenDailyBonusPanel(); }
void MenuManager::OpenDailyBonusPanelAfter(double seconds) {
  screens_.popups.OpenDailyBonusPanelAfter(seconds);
}
void MenuManager::CloseDailyBonusPanel() { screens_.popups.CloseDailyBonusPanel(); }
void MenuManager::OnDailyBonusConnectButtonPressed() { screens_.popups.OnDailyBonusConnectButtonPressed(); }
void MenuManager::OpenTournamentRewardPopUp(int rewardedCoin) {
  screens_.popups.OpenTournamentRewardPopUp(rewardedCoin);
}
void MenuManager::CloseTournamentRewardPopUp() { screens_.popups.CloseTournamentRewardPopUp(); }
void MenuManager::OpenPauseCanvas() { screens_.popups.OpenPauseCanvas(); }
void MenuManager::ClosePauseCanvas() { screens_.popups.ClosePauseCanvas(); }

// ---- the revive offer and the tournament screen ----------------------------------------------

void MenuManager::OpenReviveCanvas(std::string_view sentString, int rank, bool noads) {
  screens_.revive.OpenReviveCanvas(sentString, rank, noads);
}
void MenuManager::CloseReviveCanvas() { screens_.revive.CloseReviveCanvas(); }
void MenuManager::OnReviveButtonPressed() { screens_.revive.OnReviveButtonPressed(); }
void MenuManager::OnReviveButtonPressedNoAds() { screens_.revive.OnReviveButtonPressed(); }
void MenuManager::OnCloseReviveButtonPressed() { screens_.revive.OnCloseReviveButtonPressed(); }
void MenuManager::OpenTournamentCanvas() { screens_.tournament.OpenTournamentCanvas(); }
void MenuManager::CloseTournamentCanvas() { screens_.tournament.CloseTournamentCanvas(); }
void MenuManager::OnTournamentCollectButtonPressed() {
  screens_.tournament.OnTournamentCollectButtonPressed();
}
void MenuManager::OnTournamentPopUpOkButtonPressed() {
  screens_.tournament.OnTournamentPopUpOkButtonPressed();
}
void MenuManager::OnTournamentNoAdsRewardButton() { screens_.tournament.OnTournamentNoAdsRewardButton(); }

// ---- the skin store --------------------------------------------------------------------------

void MenuManager::ShowStorePanel(int currentIndex) { screens_.store.ShowStorePanel(currentIndex); }
void MenuManager::SetSkinsStore() { screens_.store.SetSkinsStore(); }
void MenuManager::OpenAlternateStorePanel() { screens_.store.OpenAlternateStorePanel(); }
void MenuManager::CloseAlternateStorePanel() { screens_.store.CloseAlternateStorePanel(); }
void MenuManager::UpdateSkinSlider() { screens_.store.UpdateSkinSlider(); }
void MenuManager::OpenStore2Panel(std::string_view icon, std::string_view display, float fill,
                                  std::string_view fillText, bool isRewarded, std::string_view skuID,
                                  Cell* cell, bool isCoin) {
  screens_.store.OpenStore2Panel(icon, display, fill, fillText, isRewarded, skuID, cell, isCoin);
}
void MenuManager::CloseStore2Panel() { screens_.store.CloseStore2Panel(); }
void MenuManager::ChangeStore2RewardedButtons(std::string_view display, int need) {
  screens_.store.ChangeStore2RewardedButtons(display, need);
}
void MenuManager::OnBuySkinButtonPressed() { screens_.store.OnBuySkinButtonPressed(); }
void MenuManager::RandomSkin() { screens_.store.RandomSkin(); }
void MenuManager::SelectStoreSkin(int index) { screens_.store.SelectStoreSkin(index); }
void MenuManager::OnNotificationButtonPressed() { screens_.store.OnNotificationButtonPressed(); }
void MenuManager::OnRewardedStoreButtonPressed() { screens_.store.RewardedButtonOffState(); }
void MenuManager::OnStore2RewardedButtonPressed() { screens_.store.RewardedButtonOffState(); }
void MenuManager::RewardedButtonOffState() { screens_.store.RewardedButtonOffState(); }
void MenuManager::RewardedButtonOnState() { screens_.store.RewardedButtonOnState(); }

// ---- the settings screen and the tuning panel ------------------------------------------------

void MenuManager::OpenSettingsPanel() { screens_.settings.OpenSettingsPanel(); }
void MenuManager::CloseSettingsPanel() { screens_.settings.CloseSettingsPanel(); }
void MenuManager::OnSettingsFullscreen() { screens_.settings.OnSettingsFullscreen(); }
void MenuManager::OnSettingsVibration() { screens_.settings.OnSettingsVibration(); }
void MenuManager::OnSettingsSensitivity(int step) { screens_.settings.OnSettingsSensitivity(step); }
void MenuManager::OnSettingsDeadZone(int step) { screens_.settings.OnSettingsDeadZone(step); }
void MenuManager::OnSettingsLanguage(int step) { screens_.settings.OnSettingsLanguage(step); }
void MenuManager::OnSettingsReducedEffects() { screens_.settings.OnSettingsReducedEffects(); }
void MenuManager::ApplySettings() { screens_.settings.ApplySettings(); }
void MenuManager::OnQozButtonPressed() { screens_.tuning.OnQozButtonPressed(); }
void MenuManager::OpenQozSettings() { screens_.tuning.OpenQozSettings(); }
void MenuManager::CloseQozSettings() { screens_.tuning.CloseQozSettings(); }
void MenuManager::ChangeOpponentsCount(std::string_view value) {
  screens_.tuning.ChangeOpponentsCount(value);
}
void MenuManager::ChangeDefaultAICount(std::string_view value) {
  screens_.tuning.ChangeDefaultAICount(value);
}
void MenuManager::ChangeAggressiveAICount(std::string_view value) {
  screens_.tuning.ChangeAggressiveAICount(value);
}
void MenuManager::ChangeAggresive2Count(std::string_view value) {
  screens_.tuning.ChangeAggresive2Count(value);
}
void MenuManager::ChangeCenterCount(std::string_view value) { screens_.tuning.ChangeCenterCount(value); }

}  // namespace whirl
