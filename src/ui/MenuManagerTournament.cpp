// The tournament screen's bonus and second-chance handlers. Each checks the record's state
// first, so that a control pressed when it should not be showing grants nothing.
#include <string>

#include <fmt/format.h>

#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

constexpr const char* tag = "Tournament";

}  // namespace

void MenuManager::OnTournamentCollectButtonPressed() {
  TournamentManager* tournament = TournamentManager::Instance;
  const DataManager* data = DataManager::Instance;
  if (!tournament || !data) return;
  const CurrentTournamentData& window = data->GetCurrentTournamentData();
  if (!window.ended || window.bonusCollected) {
    Log::Warn(tag, "No bonus to collect: the Final is not won, or its bonus was taken");
    return;
  }
  // The popup still open means this bonus is drawn and shown already; a second draw would be
  // stored by the OK button on top of the first.
  if (tournamentRewardPopUp && tournamentRewardPopUp->gameObject().activeSelf()) return;

  const auto& amounts = tournament->possibleCoinsArrray;
  const int amount =
      amounts[static_cast<std::size_t>(Device::Of(scene()).random.Index(static_cast<int>(amounts.size())))];
  OpenTournamentRewardPopUp(amount);
  CoinCount(SaturatingAdd(coinCount, amount));  // shown only; the OK button stores it
  if (tournament->tournamentCollectBonusButton)
    tournament->tournamentCollectBonusButton->gameObject().SetActive(false);
}

void MenuManager::OpenTournamentRewardPopUp(int rewardedCoin) {
  if (!tournamentRewardPopUp) return;
  tournamentRewardPopUp->gameObject().SetActive(true);
  if (tournamentRewardCoinText)
    tournamentRewardCoinText->text = fmt::format("<color=yellow>+{0}</color>", rewardedCoin);
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Restart("tournament_reward_pop");
  tournamentRewardPopUp->alpha = 1.0f;
}

void MenuManager::OnTournamentPopUpOkButtonPressed() {
  if (DataManager* data = DataManager::Instance) {
    data->SetCoinCount(coinCount);
    // A roll-over between the collect and this button began a new tournament: the coins shown
    // are kept, and the new tournament is left as it is.
    if (data->GetCurrentTournamentData().ended)
      data->SetTournamentData({.currentPlayed = true, .currentBonusCollected = true});
  }
  CloseTournamentRewardPopUp();
  if (TournamentManager::Instance) TournamentManager::Instance->Init();
}

void MenuManager::OnTournamentNoAdsRewardButton() {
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

}  // namespace whirl
