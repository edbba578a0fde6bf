#include "ui/MenuManager.h"

namespace whirl {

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
