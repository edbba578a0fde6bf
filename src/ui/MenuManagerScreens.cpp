// The main menu, the loading and pre-game screens, the respawn screen, the vibration and colour
// switches, the skin arrows and the press animation of buttons.
#include <string>

#include "common/SaturatingAdd.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/SpinnerRoot.h"
#include "tournament/TournamentManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/DimmedColor.h"
#include "ui/KiloText.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// Sets the menu up from the saved data and moves the player from it into a match. Init fills the
// counters, closes what should not be visible and then schedules the panels that are due. Both
// play buttons follow one path: set the match flags, close the menu, switch the game state, spawn,
// and open the pre-game canvas, which starts the countdown. The switches and skin arrows read the
// stored value, work out the next one and pass it on to the data manager, the game manager or the
// store.
const glm::vec4 white{1.0f};

/// Whether the skin at catalogue `index` can be recoloured.
bool SkinTakesColour(int index) {
  const GameManager* game = GameManager::Instance;
  // The signed check comes before the cast to size_t, where a negative index would turn into a
  // huge one. An unknown skin counts as not recolourable.
  if (!game || index < 0 || index >= static_cast<int>(game->spinnersPrefab.size())) return false;
  return game->spinnersPrefab[static_cast<std::size_t>(index)].colorChange;
}

}  // namespace

// Order matters here: saved values are loaded first, then panels are closed, and the bonus and
// level-up panels are opened last so that the closing calls do not hide them again.
void MenuManager::Init() {
  if (TournamentManager::Instance && TournamentManager::Instance->isTournamentMatch)
    OpenTournamentCanvas();
  else
    CloseTournamentCanvas();
  ChangeKingName("N/A");
  KillCount(0);
  DataManager* data = DataManager::Instance;
  if (data && data->newDayBegan) {
    // The day change of this start: the bonus waits for the player until it is taken.
    screens_.popups.ShowDailyBonus(true);
    // Cleared once it has been consumed, so another Init in the same run does not announce the
    // same day again.
    data->newDayBegan = false;
  }
  if (data) {
    if (displayField) displayField->SetText(data->GetDisplayName());
    // Must come before CurrentIndex is read below, since that index decides which skin the store
    // panel and the palette button describe.
    screens_.store.SetCurrentIndex(data->GetSkinID());
    CrownCount(data->GetGold());
    CoinCount(data->GetCoinCount());
  }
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
  const int shown = screens_.store.CurrentIndex();
  ShowStorePanel(shown);
  ColorPaletteButonStateCheck(shown);
  if (totalWinCountText && data) totalWinCountText->text = CountText(data->GetTotalWinCount());
  SetSkinsStore();
  // The one-second wait starts after CloseDailyBonusPanel has run above, so the panel opens over a
  // finished menu.
  if (screens_.popups.ShowDailyBonus()) OpenDailyBonusPanelAfter(1.0);
  if (screens_.popups.ShowLevelUp() && data) OpenLevelUpPanel(data->GetPlayerLevel());
}

// Gives each listed button the press animation. The listener holds a Ref and looks the button up
// at press time, so a button destroyed in the meantime is skipped.
void MenuManager::SetButtons() {
  for (Button* button : buttons) {
    if (!button) continue;
    Ref<Button> ref(button);
    button->onClick.AddListener([this, ref] {
      if (Button* pressed = ref.Get())
        OnClickButtonAnimation(*pressed, pressed->gameObject().transform().localScale().x);
    });
  }
}

// Grows the button by a tenth over 0.1 s, shrinks it back over another 0.1 s and only then accepts
// presses again. The lock protects the scale as well: a press in mid-animation could read 1.1 as
// the resting scale, grow to 1.21 and leave the button too large.
void MenuManager::OnClickButtonAnimation(Button& button, float defaultScale) {
  button.interactable = false;
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  // Without tweens no completion callback would run, so the button has to be unlocked here or it
  // would stay dead.
  if (!tweens) {
    button.interactable = true;
    return;
  }
  Transform& transform = button.gameObject().transform();
  Ref<Button> ref(button);
  tweens->Scale(transform, defaultScale * 1.1f, 0.1)
      .SetEase(Ease::InSine)
      .OnComplete([tweens, &transform, ref, defaultScale] {
        tweens->Scale(transform, defaultScale, 0.1).SetEase(Ease::InSine).OnComplete([ref] {
          if (Button* done = ref.Get()) done->interactable = true;
        });
      });
}

void MenuManager::OpenLoader() {
  SetActive(loader, true);
  if (loaderCanvas) loaderCanvas->alpha = 1.0f;
}

void MenuManager::CloseLoader() {
  if (loaderCanvas) loaderCanvas->alpha = 0.0f;
  SetActive(loader, false);
}

void MenuManager::OpenMainMenu() {
  if (!menuCanvas) return;
  menuCanvas->gameObject().SetActive(true);
  if (DataManager::Instance) SetVibrateButtonImage(DataManager::Instance->GetVibrateOn());
  menuCanvas->alpha = 1.0f;
}

// Also closes the settings and the notification, which belong to the menu and should not remain
// over a match.
void MenuManager::CloseMainMenu() {
  if (menuCanvas) menuCanvas->alpha = 0.0f;
  CloseQozSettings();
  CloseNotificationPanel();
  if (menuCanvas) menuCanvas->gameObject().SetActive(false);
}

// Starts an ordinary match. The tournament flag is cleared because an earlier tournament match may
// have left it set, and the single revive is granted anew.
void MenuManager::OnPlayButtonPressed() {
  if (TournamentManager::Instance) TournamentManager::Instance->isTournamentMatch = false;
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = true;
  CloseMainMenu();
  if (GameManager* game = GameManager::Instance) {
    game->gameState = GameState::inPreGame;
    game->Spawn();
  }
  OpenPreGameCanvas();
}

void MenuManager::OnTournamentPlayButtonPressed() {
  TournamentManager* tournament = TournamentManager::Instance;
  if (tournament) tournament->isTournamentMatch = true;
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = true;
  if (DataManager* data = DataManager::Instance) {
    // The log shows five minus the stored round, so a stored 3 is logged as 2.
    Log::Info("Tournament", "#### Round : {}", 5 - data->GetCurrentTournamentData().round);
    // Only the first match of the current tournament raises the participation count; the stored
    // flag keeps later rounds from counting again. The new count and the flag are saved in one
    // change.
    if (tournament && !data->GetCurrentTournamentData().participated) {
      tournament->participatedCount = SaturatingAdd(tournament->participatedCount, 1);
      TournamentDataChange change;
      change.participated = tournament->participatedCount;
      change.currentParticipated = true;
      data->SetTournamentData(change);
    }
  }
  CloseMainMenu();
  if (GameManager* game = GameManager::Instance) {
    game->gameState = GameState::inPreGame;
    game->Spawn();
  }
  OpenPreGameCanvas();
}

// Opening this canvas also starts the countdown, so it must follow the spawn and must not be used
// merely to show the canvas again.
void MenuManager::OpenPreGameCanvas() {
  if (preGameCanvas) preGameCanvas->gameObject().SetActive(true);
  if (tipObject && GameManager::Instance && GameManager::Instance->gameMode == GameMode::BattleRoyale) {
    const auto& children = tipObject->transform().children();
    // The tip text is expected on the first child of the tip object; without a child or a Text
    // there, the existing text stays.
    if (!children.empty())
      if (Text* tip = children.front()->gameObject().GetComponent<Text>())
        tip->text = LocalizationManager::Localized("pre_game_tip");
  }
  SetActive(tipObject, true);
  if (lightBulp)
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>())
      tweens->PunchRotation(lightBulp->transform(), glm::vec3(0.0f, 0.0f, 45.0f), 1.0, 5, 1.0f)
          .SetEase(Ease::OutCirc);
  if (preGameCanvas) preGameCanvas->alpha = 1.0f;
  if (GameManager::Instance) GameManager::Instance->CountDown();
}

void MenuManager::ClosePreGameCanvas() {
  if (preGameCanvas) preGameCanvas->alpha = 0.0f;
  SetActive(tipObject, false);
  if (preGameCanvas) preGameCanvas->gameObject().SetActive(false);
}

// Reuses the pre-game canvas for a respawn, but without the tip and without starting the match
// countdown.
void MenuManager::OpenReSpawnCanvas() {
  if (preGameCanvas) preGameCanvas->gameObject().SetActive(true);
  SetActive(tipObject, false);
  if (preGameCanvas) preGameCanvas->alpha = 1.0f;
}

void MenuManager::CloseReSpawnCanvas() { ClosePreGameCanvas(); }

void MenuManager::SetVibrateButtonImage(bool checkBool) {
  if (!vibrateButtonImage) return;
  vibrateButtonImage->sprite = checkBool ? "vibrate_on" : "vibrate_off";
  vibrateButtonImage->color = checkBool ? white : DimmedColor(vibrateButtonImage->gameObject());
}

// Flips the stored setting and updates the icon, the running game and the saved data together, so
// that the three agree.
void MenuManager::OnVibratebuttonPressed() {
  DataManager* data = DataManager::Instance;
  if (!data) return;
  const bool on = !data->GetVibrateOn();
  SetVibrateButtonImage(on);
  if (GameManager::Instance) GameManager::Instance->vibrateOn = on;
  data->SetVibrateOn(on);
}

void MenuManager::OnColorChange() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int size = static_cast<int>(game->palet.stageColorsList.size());
  const int stored = data->GetColorIndex();
  // Wraps after the last colour. With 4 colours, stored 2 gives 4 > 4, which is false, so next is
  // 3; stored 3 gives 5 > 4, so next is 0. The saturating sum keeps a huge stored index from
  // overflowing, and it wraps to 0 too.
  const int next = SaturatingAdd(stored, 2) > size ? 0 : stored + 1;
  data->SetColorIndex(next);
  game->ChangePlayerColor(next);
}

void MenuManager::ColorPaletteButonStateCheck(int index) {
  const bool canColour = SkinTakesColour(index);
  if (colorPaletImage)
    colorPaletImage->color = canColour ? white : DimmedColor(colorPaletImage->gameObject());
  if (colorPaletButton) colorPaletButton->interactable = canColour;
}

void MenuManager::OnLeftArrowPressed() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int stored = data->GetSkinID();
  // Stepping left from the first skin goes to the last: with 10 skins, 0 leads to 9. A negative
  // stored id is treated like the first.
  screens_.store.WearSkin(stored <= 0 ? static_cast<int>(game->spinnersPrefab.size()) - 1 : stored - 1);
}

void MenuManager::OnRightArrowPressed() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int next = data->GetSkinID() + 1;
  // Stepping right from the last skin returns to the first: with 10 skins, 9 leads to 0.
  screens_.store.WearSkin(next >= static_cast<int>(game->spinnersPrefab.size()) ? 0 : next);
}

// The label and the lock image exclude each other: a locked skin shows the lock, a playable one
// the text.
void MenuManager::SetPlayButtonInteractive(bool state) {
  if (playButton) playButton->interactable = state;
  SetActive(playButtonTextObject, state);
  SetActive(playButtonLockImageObject, !state);
}

void MenuManager::OpenURL(std::string_view url) { Device::Of(scene()).browser.OpenUrl(url); }

}  // namespace whirl
