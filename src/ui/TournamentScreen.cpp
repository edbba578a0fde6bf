#include "ui/TournamentScreen.h"

#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/ProgressManager.h"
#include "tournament/TournamentManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

constexpr const char* tag = "Tournament";

}  // namespace

void TournamentScreen::OpenTournamentCanvas() {
  OpenCanvas(widgets.tournamentCanvas);
  Button* main = widgets.tournamentClose.Get();
  for (const Ref<Button>& foot : widgets.footButtons)
    if (foot && foot->gameObject().activeSelf()) main = foot.Get();
  FocusOn(main);
}

void TournamentScreen::CloseTournamentCanvas() {
  const bool wasOpen = IsOpen(widgets.tournamentCanvas.Get());
  CloseCanvas(widgets.tournamentCanvas);
  if (wasOpen) FocusOn(widgets.tournamentEnter.Get());  // back where the keys came from
}

void TournamentScreen::OnTournamentPlayButtonPressed() {
  TournamentManager* tournament = TournamentManager::Instance;
  if (tournament) tournament->isTournamentMatch = true;
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = true;
  if (DataManager* data = DataManager::Instance) {
    Log::Info(tag, "#### Round : {}", 5 - data->GetCurrentTournamentData().round);
    if (tournament && !data->GetCurrentTournamentData().participated) {
      tournament->participatedCount = SaturatingAdd(tournament->participatedCount, 1);
      TournamentDataChange change;
      change.participated = tournament->participatedCount;
      change.currentParticipated = true;
      data->SetTournamentData(change);
    }
  }
  menu_.Screens().mainMenu.LeaveForMatch();
}

void TournamentScreen::OnTournamentCollectButtonPressed() {
  TournamentManager* tournament = TournamentManager::Instance;
  const DataManager* data = DataManager::Instance;
  if (!tournament || !data) return;
  const CurrentTournamentData& window = data->GetCurrentTournamentData();
  if (!window.ended || window.bonusCollected) {
    Log::Warn(tag, "No bonus to collect: the Final is not won, or its bonus was taken");
    return;
  }
  // The popup still waiting or open means this bonus is drawn already; a second draw would be
  // stored by the OK button on top of the first.
  PopupScreen& popups = menu_.Screens().popups;
  if (popups.TournamentRewardAsked()) return;

  const auto& amounts = tournament->possibleCoinsArrray;
  const int amount = amounts[static_cast<std::size_t>(
      Device::Of(menu_.scene()).random.Index(static_cast<int>(amounts.size())))];
  popups.AskForTournamentReward(amount);
  menu_.CoinCount(SaturatingAdd(menu_.CoinCount(), amount));  // shown only; the OK button stores it
  if (tournament->tournamentCollectBonusButton)
    tournament->tournamentCollectBonusButton->gameObject().SetActive(false);
}

void TournamentScreen::OnTournamentPopUpOkButtonPressed() {
  if (DataManager* data = DataManager::Instance) {
    data->SetCoinCount(menu_.CoinCount());
    // A roll-over between the collect and this button began a new tournament: the coins shown
    // are kept, and the new tournament is left as it is.
    if (data->GetCurrentTournamentData().ended)
      data->SetTournamentData({.currentPlayed = true, .currentBonusCollected = true});
  }
  menu_.CloseTournamentRewardPopUp();
  if (TournamentManager::Instance) TournamentManager::Instance->Init();
}

void TournamentScreen::OnTournamentNoAdsRewardButton() {
  if (DataManager* data = DataManager::Instance) {
    const CurrentTournamentData& window = data->GetCurrentTournamentData();
    if (window.played && window.hasSecondChance && !window.ended) {
      // The second chance: back to Round 1, once per tournament.
      data->SetTournamentData({.currentPlayed = false, .currentHasSecondChance = false, .currentRound = 4});
    } else {
      Log::Warn(tag, "No second chance to take");
    }
  }
  if (TournamentManager::Instance) TournamentManager::Instance->Init();
}

bool TournamentScreen::Back() {
  if (!IsOpen(widgets.tournamentCanvas) || IsOpen(menu_.Screens().popups.widgets.tournamentRewardPopUp))
    return false;
  CloseTournamentCanvas();
  return true;
}

}  // namespace whirl
