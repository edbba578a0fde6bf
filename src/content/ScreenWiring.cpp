/*
 * Connects the widgets of the built screens to the methods that answer them, most on MenuManager
 * and a few on GameManager. WireScreenButtons passes the menu's screens to one helper per group,
 * and those bind each button through OnClick, which adds the click sound. Text inputs are bound to
 * the end of an edit instead and make no click here. The widgets have to be in place before the
 * wiring runs, since a reference that is empty at that moment is skipped without a word and stays
 * unbound.
 */
#include "content/ScreenWiring.h"

#include <functional>

#include "common/GameSounds.h"
#include "content/ui/Screens.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// The handlers keep plain pointers to the menu and the game, here and in the helpers below, so
// both must still exist whenever a button can be pressed. The victory and defeat displays have
// their own buttons but share the same two actions.
void WireMatchDisplays(const HudWidgets& hud, MenuManager* m, GameManager* g) {
  OnClick(hud.continueEndGame.Get(), [g] { g->Continue(); });
  OnClick(hud.continueDefeat.Get(), [g] { g->Continue(); });
  OnClick(hud.endGameReward.Get(), [m] { m->OnDoubleCoinRewardedButtonPressed(); });
  OnClick(hud.defeatReward.Get(), [m] { m->OnDoubleCoinRewardedButtonPressed(); });
}

void WireMenu(const MenuWidgets& menu, MenuManager* m) {
  OnClick(menu.playButton.Get(), [m] { m->OnPlayButtonPressed(); });
  OnClick(menu.leftArrow.Get(), [m] { m->OnLeftArrowPressed(); });
  OnClick(menu.rightArrow.Get(), [m] { m->OnRightArrowPressed(); });
  OnClick(menu.colorPaletButton.Get(), [m] { m->OnColorChange(); });
  OnClick(menu.vibrateButton.Get(), [m] { m->OnVibratebuttonPressed(); });
  // Editing the name stores it without the spaces around it; a name the record refuses (an empty
  // one among them) puts the stored one back.
  if (InputField* field = menu.displayField.Get())
    field->onEndEdit.AddListener([field](std::string_view text) {
      // Looked up at each edit rather than captured, so an edit made while there is no record is
      // simply ignored.
      DataManager* data = DataManager::Instance;
      if (!data) return;
      // For "  Ann " the first kept character is at 2 and the last at 4, giving a length of 4 - 2
      // + 1 = 3. A text of nothing but spaces and tabs finds no first character, and the empty
      // name is passed on instead of calling substr with npos, which would throw.
      const std::size_t first = text.find_first_not_of(" \t");
      const std::string_view trimmed = first == std::string_view::npos
                                           ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
      data->SetDisplayName(trimmed);
      // Runs whether the name was taken or refused: the field shows what the record holds, so
      // trimmed spaces vanish from it as well.
      field->SetText(data->GetDisplayName());
    });
}

void WireStore(const StoreWidgets& store, MenuManager* m) {
  OnClick(store.storeButton.Get(), [m] { m->OpenAlternateStorePanel(); });
  OnClick(store.storeClose.Get(), [m] { m->CloseAlternateStorePanel(); });
  OnClick(store.storeRandom.Get(), [m] { m->RandomSkin(); });
  OnClick(store.store2Close.Get(), [m] { m->CloseStore2Panel(); });
  OnClick(store.store2Backdrop.Get(), [m] { m->CloseStore2Panel(); });
  // The coin buttons all call the same handler, and none says which of them was pressed; the try
  // buttons below work the same way.
  for (const Ref<Button>& buy : store.store2CoinButtons) OnClick(buy, [m] { m->OnBuySkinButtonPressed(); });
  for (const Ref<Button>& tryOn : store.store2Try)
    OnClick(tryOn, [m] { m->OnTrySkinRewardedButtonPressed(); });
  OnClick(store.rewardedButton.Get(), [m] { m->OnRewardedStoreButtonPressed(); });
  OnClick(store.store2RewardedButton.Get(), [m] { m->OnStore2RewardedButtonPressed(); });
}

/// The popups, the revive offer and the tournament screen's own switches.
void WirePopups(const ScreenSet& screens, MenuManager* m, GameManager* g) {
  const PopupWidgets& popups = screens.popups.widgets;
  OnClick(screens.tournament.widgets.tournamentEnter.Get(), [m] { m->OpenTournamentCanvas(); });
  OnClick(screens.tournament.widgets.tournamentClose.Get(), [m] { m->CloseTournamentCanvas(); });
  OnClick(popups.rateUsClose.Get(), [m] { m->CloseRateUsPanel(); });
  OnClick(popups.levelUpClose.Get(), [m] { m->OnCloseLevelUp(); });
  OnClick(popups.rateUsRate.Get(), [m] { m->OnRateUsButtonPressed(); });
  OnClick(popups.dailyBonusCollect.Get(), [m] { m->OnDailyBonusConnectButtonPressed(); });
  OnClick(popups.notification.Get(), [m] { m->OnNotificationButtonPressed(); });
  // Screens() is asked at the press, not at wiring, so no reference to a screen is held in
  // between.
  OnClick(popups.notificationClose.Get(), [m] { m->Screens().popups.DismissNotification(); });
  const ReviveWidgets& revive = screens.revive.widgets;
  OnClick(revive.reviveWatchLater.Get(), [m] { m->OnReviveButtonPressed(); });
  OnClick(revive.reviveNoAds.Get(), [m] { m->OnReviveButtonPressedNoAds(); });
  OnClick(revive.reviveClose.Get(), [m] { m->OnCloseReviveButtonPressed(); });
  OnClick(popups.tournamentRewardOk.Get(), [m] { m->OnTournamentPopUpOkButtonPressed(); });
  // Pausing belongs to the match, so these two go to the game and not to the menu.
  OnClick(popups.pauseResume.Get(), [g] { g->Resume(); });
  OnClick(popups.pauseQuit.Get(), [g] { g->QuitToMenu(); });
}

void WireSettings(const SettingsWidgets& settings, MenuManager* m) {
  OnClick(settings.settingsOpen.Get(), [m] { m->OpenSettingsPanel(); });
  OnClick(settings.settingsClose.Get(), [m] { m->CloseSettingsPanel(); });
  OnClick(settings.settingsFullscreen.Get(), [m] { m->OnSettingsFullscreen(); });
  OnClick(settings.settingsVibration.Get(), [m] { m->OnSettingsVibration(); });
  // Straight to the screen, with no forwarding method in the facade.
  OnClick(settings.settingsMasterVolumeDown.Get(), [m] { m->Screens().settings.OnSettingsMasterVolume(-1); });
  // The argument is a direction: 1 for the up or next button, -1 for the down or previous one.
  OnClick(settings.settingsMasterVolumeUp.Get(), [m] { m->Screens().settings.OnSettingsMasterVolume(1); });
  OnClick(settings.settingsMusicVolumeDown.Get(), [m] { m->Screens().settings.OnSettingsMusicVolume(-1); });
  OnClick(settings.settingsMusicVolumeUp.Get(), [m] { m->Screens().settings.OnSettingsMusicVolume(1); });
  OnClick(settings.settingsEffectsVolumeDown.Get(),
          [m] { m->Screens().settings.OnSettingsEffectsVolume(-1); });
  OnClick(settings.settingsEffectsVolumeUp.Get(), [m] { m->Screens().settings.OnSettingsEffectsVolume(1); });
  OnClick(settings.settingsMute.Get(), [m] { m->Screens().settings.OnSettingsMute(); });
  OnClick(settings.settingsSensitivityDown.Get(), [m] { m->OnSettingsSensitivity(-1); });
  OnClick(settings.settingsSensitivityUp.Get(), [m] { m->OnSettingsSensitivity(1); });
  OnClick(settings.settingsDeadZoneDown.Get(), [m] { m->OnSettingsDeadZone(-1); });
  OnClick(settings.settingsDeadZoneUp.Get(), [m] { m->OnSettingsDeadZone(1); });
  OnClick(settings.settingsLanguagePrevious.Get(), [m] { m->OnSettingsLanguage(-1); });
  OnClick(settings.settingsLanguageNext.Get(), [m] { m->OnSettingsLanguage(1); });
  OnClick(settings.settingsEffects.Get(), [m] { m->OnSettingsReducedEffects(); });
}

/// The hidden tuning panel: the taps on its corner, its cross, and each input's edit when editing
/// ends.
void WireTuning(const TuningWidgets& tuning, MenuManager* m) {
  OnClick(tuning.qozToggle.Get(), [m] { m->OnQozButtonPressed(); });
  OnClick(tuning.qozClose.Get(), [m] { m->CloseQozSettings(); });
  // Takes a pointer to the menu method, so one helper serves inputs that differ only in the method
  // called. The listener copies both `m` and `change`, because this lambda and its parameters are
  // gone by the time an edit ends.
  const auto onEdit = [m](const Ref<InputField>& input, void (MenuManager::*change)(std::string_view)) {
    if (input) input->onEndEdit.AddListener([m, change](std::string_view text) { (m->*change)(text); });
  };
  onEdit(tuning.qozOpponentInput, &MenuManager::ChangeOpponentsCount);
  onEdit(tuning.qozDefaultInput, &MenuManager::ChangeDefaultAICount);
  onEdit(tuning.qozAggressiveInput, &MenuManager::ChangeAggressiveAICount);
  onEdit(tuning.qozAggresive2Input, &MenuManager::ChangeAggresive2Count);
  onEdit(tuning.qozjCenterInput, &MenuManager::ChangeCenterCount);
}

}  // namespace

// The handler is moved into the listener, which owns it from then on. Listeners add up: binding
// the same button twice would run both handlers and sound two clicks for one press.
void OnClick(Button* button, std::function<void()> handler) {
  if (!button) return;
  // Heard first, so that a press whose handler takes its screen away still clicks.
  button->onClick.AddListener([handler = std::move(handler)] {
    GameSounds::Hear(Sound::buttonClick);
    handler();
  });
}

// Meant to run once per set of screens, as a second run would add each listener again. It takes
// references, so the helpers can use the menu and game pointers without testing them.
void WireScreenButtons(const BuiltScreens& built, MenuManager& menu, GameManager& game,
                       LocalizationManager& localization) {
  const ScreenSet& screens = menu.Screens();
  WireMatchDisplays(screens.hud.widgets, &menu, &game);
  WireMenu(screens.mainMenu.widgets, &menu);
  WireStore(screens.store.widgets, &menu);
  WirePopups(screens, &menu, &game);
  WireSettings(screens.settings.widgets, &menu);
  WireTuning(screens.tuning.widgets, &menu);
  // Replaces the list held there before instead of adding to it.
  localization.dynamics = built.localizedTexts;
}

}  // namespace whirl
