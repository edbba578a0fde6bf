// The revive offer after the player is knocked out of a Battle Royale: a 3 s bar to accept, after
// which (or on refusal) the match counts as lost and the death screen opens.
#include <string>

#include "core/GameManager.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

/// Seconds the offer stays open.
constexpr double offerSeconds = 3.0;
/// Seconds between the revived spinner appearing and its start push.
constexpr double respawnPause = 0.5;

/// The offer ran out or was refused.
void ReviveLost(MenuManager& menu, std::string_view killer, int rank) {
  if (GameManager::Instance) GameManager::Instance->EvaluateMatch(false);
  menu.CloseReviveCanvas();
  menu.CloseInGameCanvas();
  menu.OpenPlayerDiesInstantCanvas(killer, std::to_string(rank));
}

/// Brings the player's spinner back as it was: its size and experience, then the push and play.
Routine RespawnRevived() {
  GameManager* game = GameManager::Instance;
  const PlayersManager* registry = PlayersManager::Instance;
  if (!game || !registry) co_return;
  const Spinner* broken = PlayersManager::SpinnerOf(registry->currentPlayer);
  const float scale = broken ? broken->transform().localScale().x : 1.0f;
  const int experience = broken ? broken->experience : 0;
  game->SpawnPlayer(false, scale, experience);
  co_await Wait(respawnPause);
  PlayersManager* players = PlayersManager::Instance;
  if (!players) co_return;
  if (Spinner* player = PlayersManager::SpinnerOf(players->currentPlayer)) {
    player->StartForce();
    if (player->trail) player->trail->SetEnabled(true);
  }
  players->PlayAllPlayers();
  players->PickATargetAll();
}

}  // namespace

void MenuManager::OpenReviveCanvas(std::string_view sentString, int rank, bool noads) {
  sentStringRef = std::string(sentString);
  rankRef = rank;
  SetActive(reviveWatchLaterButton, !noads);
  SetActive(reviveNoadsButton, noads);
  SetActive(rageDisplay, false);
  OpenCanvas(reviveCanvas);
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  tweens->Play("revive_heart");
  UiImage* filler = reviveFiller;
  if (filler) filler->fillAmount = 1.0f;
  // Without a bar the offer still runs out on time.
  Tween bar = tweens
                  ->To([filler] { return filler ? filler->fillAmount : 1.0f; },
                       [filler](float fill) {
                         if (filler) filler->fillAmount = fill;
                       },
                       0.0f, offerSeconds)
                  .SetId("revive")
                  .OnComplete([this, killer = sentStringRef, rank] { ReviveLost(*this, killer, rank); });
  if (filler) bar.SetTarget(filler->gameObject());
}

void MenuManager::OnCloseReviveButtonPressed() {
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Kill("revive");
  ReviveLost(*this, sentStringRef, rankRef);
}

void MenuManager::OnReviveButtonPressed() {
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = false;  // one per match
  CloseReviveCanvas();
  SetActive(rageDisplay, true);
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
    tweens->Pause("rage_mode");
    tweens->Kill("revive");
  }
  StartRoutine(RespawnRevived());
}

void MenuManager::OnReviveButtonPressedNoAds() { OnReviveButtonPressed(); }

}  // namespace whirl
