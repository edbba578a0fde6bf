/*
 * Passes the game's display requests on to the screens held in screens_, nearly always as one call
 * to one screen, which does the work. What is decided here is the registration as
 * GameScreens::current, the start-up sequence in Init and the key handling in Update. Awake has to
 * run before the lower folders can reach the displays through GameScreens, and OnDestroy takes
 * that access away again. Some calls end in a screen method of another name or share one with a
 * neighbour, so look at the body before changing what a name seems to promise.
 */
#include "ui/MenuManager.h"

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiEvents.h"
#include "tournament/TournamentManager.h"
#include "ui/CanvasSwitch.h"

namespace whirl {

void MenuManager::Awake() {
  Singleton<MenuManager>::Awake();
  // Publishes Instance and not `this`: if the base class has kept another object as the singleton,
  // that one becomes the game's screens.
  if (Instance) GameScreens::current = Instance;
}

void MenuManager::OnDestroy() {
  // Withdraws only its own registration, so destroying a second manager leaves the pointer to the
  // live one in place.
  if (GameScreens::current == this) GameScreens::current = nullptr;
  Singleton<MenuManager>::OnDestroy();
}

// Brings the interface into its menu state, and may run again through InitMenu. Saved values go in
// first, then the main menu is opened and what belongs to a match or lies over the menu is closed,
// and the store and the win count are filled in at the end. Without a DataManager the saved values
// are skipped and the rest still runs.
void MenuManager::Init() {
  // Both branches set the tournament screen, so one left open earlier is closed once the flag is
  // off. A missing TournamentManager counts as no tournament match.
  if (TournamentManager::Instance && TournamentManager::Instance->isTournamentMatch)
    OpenTournamentCanvas();
  else
    CloseTournamentCanvas();
  // The King and the kill count belong to a single match, so both go back to nothing here.
  screens_.hud.ShowNoKing();
  KillCount(0);
  DataManager* data = DataManager::Instance;
  if (data && data->newDayBegan) {
    // The day change of this start: the bonus waits for the player until it is taken.
    screens_.popups.ShowDailyBonus(true);
    // Cleared once used, so that a later Init does not raise the bonus again for the same day
    // change.
    data->newDayBegan = false;
  }
  if (data) {
    screens_.mainMenu.ShowDisplayName(data->GetDisplayName());
    // Has to come before CurrentIndex is read further down, so that the store panel and the colour
    // palette are shown for the saved skin.
    screens_.store.SetCurrentIndex(data->GetSkinID());
    CrownCount(data->GetGold());
    CoinCount(data->GetCoinCount());
  }
  // The closings that follow do not ask what is open: they cover whatever a match or a panel may
  // have left up, and a new canvas that can outlive a match needs its own line among them.
  OpenMainMenu();
  ClosePlayerDiesInstantCanvas();
  ClosePreGameCanvas();
  CloseEndGameCanvas();
  CloseInGameCanvas();
  CloseQozSettings();
  CloseDailyBonusPanel();
  CloseLevelUpPanel();
  CloseReviveCanvas();
  CloseTournamentRewardPopUp();
  CloseRateUsPanel();
  ClosePauseCanvas();
  CloseSettingsPanel();
  ShowJoyInGame(false);
  ApplySettings();
  // Asked of the store and not of the data, so there is an index to show even without a
  // DataManager.
  const int shown = screens_.store.CurrentIndex();
  ShowStorePanel(shown);
  ColorPaletteButonStateCheck(shown);
  if (data) screens_.mainMenu.ShowWinCount(data->GetTotalWinCount());
  SetSkinsStore();
  // Comes after the popups have been closed above; called earlier, anything it raised could be
  // shut again by those lines.
  screens_.popups.MenuOpened();
}

// The HUD and the popups are updated in every frame, in a match as well as in the menu; only the
// keys between them depend on the game's state. The popups come last, so they already see what a
// key press of this frame has closed.
void MenuManager::Update() {
  screens_.hud.Update();
  const Input* input = scene().GetSystem<Input>();
  const GameManager* game = GameManager::Instance;
  // Without a GameManager the menu is taken to be showing, so the keys still work. During a match
  // neither Escape nor the tuning shortcut is handled here.
  if (input && (!game || game->gameState == GameState::inMenu)) {
    // Escape is acted on even while a text field has the focus; the test for typing below guards
    // the shortcut alone.
    if (input->KeyPressed(Key::Escape)) OnBackPressed();
    // Typing into a field keeps its keys.
    const UiEvents* events = scene().GetSystem<UiEvents>();
    const InputField* typing = events ? events->focusedField() : nullptr;
    // Control and Shift need only be held, while T must go down in this very frame, so holding all
    // three fires once. Without UiEvents nobody counts as typing and the shortcut is let through.
    if (input->KeyHeld(Key::Control) && input->KeyHeld(Key::Shift) && input->KeyPressed(Key::T) &&
        !(typing && typing->focused()))
      OnQozShortcut();
  }
  screens_.popups.Update();
}

bool MenuManager::OnBackPressed() {
  // The panel on top first: the skin popup, the store, the tournament screen, rate-us, level-up,
  // the settings, the tuning panel.
  return screens_.store.Back() || screens_.tournament.Back() || screens_.popups.Back() ||
         screens_.settings.Back() || screens_.tuning.Back();
}

// ---- the match displays ----------------------------------------------------------------------

void MenuManager::OpenInGameCanvas() { screens_.hud.OpenInGameCanvas(); }
// A separate way in after a revive, because the HUD treats a continued match differently from a
// newly opened one.
void MenuManager::OpenInGameCanvasAfterRevive() { screens_.hud.OpenInGameCanvasAfterRevive(); }
void MenuManager::CloseInGameCanvas() { screens_.hud.CloseInGameCanvas(); }
void MenuManager::OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) {
  screens_.hud.OpenPlayerDiesInstantCanvas(killer, rank);
}
void MenuManager::ClosePlayerDiesInstantCanvas() { screens_.hud.ClosePlayerDiesInstantCanvas(); }
void MenuManager::OpenEndGameCanvas() { screens_.hud.OpenEndGameCanvas(); }
void MenuManager::CloseEndGameCanvas() { screens_.hud.CloseEndGameCanvas(); }
void MenuManager::ShowJoyInGame(bool setBool) { screens_.hud.ShowJoyInGame(setBool); }
bool MenuManager::JoyShown() const { return screens_.hud.JoyShown(); }
void MenuManager::PlaceJoy(const glm::vec2& screen) { screens_.hud.PlaceJoy(screen); }
void MenuManager::PlaceJoyKnob(const glm::vec2& screen) { screens_.hud.PlaceJoyKnob(screen); }
bool MenuManager::ShowPlusOne(const glm::vec2& screen, int exp) {
  return screens_.hud.ShowPlusOne(screen, exp);
}
void MenuManager::RageFill(float fill) { screens_.hud.RageFill(fill); }
void MenuManager::RageAnimationPlay() { screens_.hud.RageAnimationPlay(); }
void MenuManager::RageAnimationStop() { screens_.hud.RageAnimationStop(); }
void MenuManager::ChangeKingName(std::string_view name) { screens_.hud.ChangeKingName(name); }
void MenuManager::SetEndGameHeader(std::string_view setName, const GameObject* winner) {
  screens_.hud.SetEndGameHeader(setName, winner);
}
void MenuManager::ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) {
  screens_.hud.ChangeEndGameCoinEarnedTexts(coins, rewardedMulti);
}
// No reward is offered, so nothing changes.
void MenuManager::OnDoubleCoinRewardedButtonPressed() {}

// ---- the menu, loading and pre-game screens --------------------------------------------------

void MenuManager::SetButtons() { screens_.mainMenu.SetButtons(); }
void MenuManager::OnClickButtonAnimation(Button& button, float defaultScale) {
  screens_.mainMenu.OnClickButtonAnimation(button, defaultScale);
}
void MenuManager::SetRankText(float playerLevel) { screens_.mainMenu.SetRankText(playerLevel); }
void MenuManager::SetRankFiller(float fill, float total) { screens_.mainMenu.SetRankFiller(fill, total); }
void MenuManager::OpenLoader() { screens_.mainMenu.OpenLoader(); }
void MenuManager::CloseLoader() { screens_.mainMenu.CloseLoader(); }
void MenuManager::LoaderProgress(float done) { screens_.mainMenu.LoaderProgress(done); }
bool MenuManager::LoaderFull() const { return screens_.mainMenu.LoaderFull(); }
// Opens the canvas and nothing more. Returning to the menu with counters, store and popups brought
// up to date takes the whole of Init.
void MenuManager::OpenMainMenu() { screens_.mainMenu.OpenMainMenu(); }
void MenuManager::CloseMainMenu() { screens_.mainMenu.CloseMainMenu(); }
void MenuManager::OnPlayButtonPressed() { screens_.mainMenu.OnPlayButtonPressed(); }
void MenuManager::OpenPreGameCanvas() { screens_.mainMenu.OpenPreGameCanvas(); }
void MenuManager::ClosePreGameCanvas() { screens_.mainMenu.ClosePreGameCanvas(); }
void MenuManager::OpenReSpawnCanvas() { screens_.mainMenu.OpenReSpawnCanvas(); }
// There is no closing of its own for the respawn canvas: it ends through the same call as the
// pre-game canvas, so a change to that closing affects both.
void MenuManager::CloseReSpawnCanvas() { screens_.mainMenu.ClosePreGameCanvas(); }
void MenuManager::OnVibratebuttonPressed() { screens_.mainMenu.OnVibratebuttonPressed(); }
void MenuManager::SetVibrateButtonImage(bool checkBool) {
  screens_.mainMenu.SetVibrateButtonImage(checkBool);
}
void MenuManager::OnColorChange() { screens_.mainMenu.OnColorChange(); }
void MenuManager::ColorPaletteButonStateCheck(int index) {
  screens_.mainMenu.ColorPaletteButonStateCheck(index);
}
void MenuManager::OnLeftArrowPressed() { screens_.mainMenu.OnLeftArrowPressed(); }
void MenuManager::OnRightArrowPressed() { screens_.mainMenu.OnRightArrowPressed(); }
void MenuManager::SetPlayButtonInteractive(bool state) { screens_.mainMenu.SetPlayButtonInteractive(state); }
void MenuManager::OpenURL(std::string_view url) { screens_.mainMenu.OpenURL(url); }

// ---- the popups ------------------------------------------------------------------------------

void MenuManager::OpenRateUsPanel() { screens_.popups.AskForRateUs(); }
void MenuManager::CloseRateUsPanel() { screens_.popups.CloseRateUsPanel(); }
void MenuManager::OnRateUsButtonPressed() { screens_.popups.OnRateUsButtonPressed(); }
// A request like the one for rate-us, so the notification may appear later than the call.
void MenuManager::OpenNotificationPanel(std::string_view icon) { screens_.popups.AskForNotification(icon); }
void MenuManager::CloseNotificationPanel() { screens_.popups.CloseNotificationPanel(); }
void MenuManager::HideNewSkinBubble() { screens_.popups.HideNewSkinBubble(); }
void MenuManager::CloseLevelUpPanel() { screens_.popups.CloseLevelUpPanel(); }
void MenuManager::OnCloseLevelUp() { screens_.popups.OnCloseLevelUp(); }
void MenuManager::ShowLevelUpAtMenu(bool show) { screens_.popups.ShowLevelUp(show); }
void MenuManager::CloseDailyBonusPanel() { screens_.popups.CloseDailyBonusPanel(); }
void MenuManager::OnDailyBonusConnectButtonPressed() { screens_.popups.OnDailyBonusConnectButtonPressed(); }
void MenuManager::CloseTournamentRewardPopUp() { screens_.popups.CloseTournamentRewardPopUp(); }
void MenuManager::OpenPauseCanvas() { screens_.popups.OpenPauseCanvas(); }
void MenuManager::ClosePauseCanvas() { screens_.popups.ClosePauseCanvas(); }

// ---- the revive offer and the tournament screen ----------------------------------------------

void MenuManager::OpenReviveCanvas(std::string_view sentString, int rank, bool noads) {
  screens_.revive.OpenReviveCanvas(sentString, rank, noads);
}
void MenuManager::CloseReviveCanvas() { screens_.revive.CloseReviveCanvas(); }
// Worked out from the two canvases each time, with no flag that could fall out of step: the player
// counts as out while either the revive offer or the defeat canvas is open.
bool MenuManager::PlayerOutShown() const {
  return IsOpen(screens_.revive.widgets.reviveCanvas) || IsOpen(screens_.hud.widgets.playerDiesInstantCanvas);
}
void MenuManager::OnReviveButtonPressed() { screens_.revive.OnReviveButtonPressed(); }
// Runs the same revive as the plain button. Whether the offer was made without ads was already
// told to the screen by OpenReviveCanvas.
void MenuManager::OnReviveButtonPressedNoAds() { screens_.revive.OnReviveButtonPressed(); }
void MenuManager::OnCloseReviveButtonPressed() { screens_.revive.OnCloseReviveButtonPressed(); }
void MenuManager::OpenTournamentCanvas() { screens_.tournament.OpenTournamentCanvas(); }
void MenuManager::CloseTournamentCanvas() { screens_.tournament.CloseTournamentCanvas(); }
void MenuManager::OnTournamentPlayButtonPressed() { screens_.tournament.OnTournamentPlayButtonPressed(); }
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
// Hands all eight values on in the same order. The string views own no text, so what they point to
// has to stay alive at least for the length of the call.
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
// This press and the next one only put the rewarded button into its off state, the same call that
// RewardedButtonOffState makes; no reward is handed out here.
void MenuManager::OnRewardedStoreButtonPressed() { screens_.store.RewardedButtonOffState(); }
void MenuManager::OnStore2RewardedButtonPressed() { screens_.store.RewardedButtonOffState(); }
// No skin is lent on trial, so the try buttons do nothing.
void MenuManager::OnTrySkinRewardedButtonPressed() { screens_.store.TryPopupSkin(); }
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
// Also a step of Init, so the settings are applied again whenever the menu is set up.
void MenuManager::ApplySettings() { screens_.settings.ApplySettings(); }
// Reaches past the screens to the two managers that keep table texts of their own. Either may be
// missing, and is then passed over. Any new place that stores a localized text has to be added
// here, or it stays in the old language.
void MenuManager::RefreshTableTexts() {
  screens_.mainMenu.ShowTableTexts();
  screens_.popups.ShowTableTexts();
  if (GameManager::Instance) GameManager::Instance->SetPossibleHails();
  if (TournamentManager::Instance) TournamentManager::Instance->ShowTableTexts();
}
// The button's press goes on with the scene's present time, while the keyboard shortcut below is
// passed without one.
void MenuManager::OnQozButtonPressed() { screens_.tuning.OnQozButtonPressed(scene().time().now()); }
void MenuManager::OnQozShortcut() { screens_.tuning.OnQozShortcut(); }
void MenuManager::OpenQozSettings() { screens_.tuning.OpenQozSettings(); }
void MenuManager::CloseQozSettings() { screens_.tuning.CloseQozSettings(); }
// This and the four calls after it pass the field's text on as typed; nothing is parsed or checked
// at this level.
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
