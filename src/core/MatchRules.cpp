#include "core/MatchRules.h"

#include <algorithm>
#include <vector>

#include "arena/Crown.h"
#include "arena/Hill.h"
#include "common/GameScreens.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "tournament/TournamentManager.h"

namespace whirl {

namespace {

/// Seconds between the revived spinner appearing and its start push.
constexpr double respawnPause = 0.5;

/// The name the death screen shows: whoever pushed last, or none for an untouched fall.
std::string KillerName(const Spinner& broken) {
  const Spinner* by = broken.killer.Get();
  return by ? by->_name : std::string();
}

/// The player's spinner, pushed off and trailing again as at a match's start.
void PushOffAgain(Spinner& player) {
  player.StartForce();
  if (player.trail) player.trail->SetEnabled(true);
}

}  // namespace

void MatchRules::SpinnerBroke(Spinner& broken) {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  switch (game->gameMode) {
    case GameMode::KingOfTheHill:
      // Every entry goes: a spinner counted twice would otherwise keep scoring while broken.
      if (Hill* hill = Hill::current)
        std::erase_if(hill->onTopSpinners, [&broken](const Ref<Spinner>& on) { return on.Get() == &broken; });
      break;
    case GameMode::Crown:
      if (Crown* crown = Crown::current) crown->FallFrom(broken);
      broken.StartRoutine(SpawnWithDelay(Ref<Spinner>(&broken)));
      break;
    case GameMode::BattleRoyale:
      break;
  }

  PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  const ObjectRef self(&broken.gameObject());
  broken.rank = static_cast<int>(registry->players.size());
  registry->spinnerChunks.push_back(self);
  std::erase(registry->players, self);
  const bool wasPlayer = registry->currentPlayer == self;

  if (game->gameMode == GameMode::KingOfTheHill) {
    // The player does not come back in this mode, so the match is over for the player now.
    if (wasPlayer) {
      broken.sentString = KillerName(broken);
      game->EndMatchForPlayerOut(broken.sentString, broken.rank);
    }
    if (registry->players.size() == 1) game->EndMatch();
    return;
  }
  if (game->gameMode != GameMode::BattleRoyale) return;

  if (wasPlayer) {
    broken.sentString = KillerName(broken);
    CheckRevive(broken.sentString, broken.rank);
  }
  if (registry->players.size() != 1) {
    registry->SendPickATargetMessage(broken.spinner ? ObjectRef(&broken.spinner->gameObject()) : self);
    return;
  }
  if (registry->players.front() != registry->currentPlayer) {
    // The player broke earlier: the revive offer or the death screen already handles the rest.
    game->gameState = GameState::endGame;
    registry->StopAllPlayers();
    return;
  }
  if (!SettingsManager::Instance || !SettingsManager::Instance->useRevive) Log::Info("Spinner", "No Revive");
  if (GameScreens::current) GameScreens::current->ClosePlayerDiesInstantCanvas();
  game->EndMatch();
}

bool MatchRules::EndsWhenTheClockRunsOut(GameMode mode) {
  return mode == GameMode::Crown || mode == GameMode::KingOfTheHill;
}

Spinner* MatchRules::PickWinner(GameMode mode) {
  const PlayersManager* registry = PlayersManager::Instance;
  if (mode == GameMode::Crown && Crown::current)
    if (Spinner* king = Crown::current->king.Get()) return king;
  if (!registry) return nullptr;
  Spinner* best = nullptr;
  for (const ObjectRef& entry : registry->players) {
    Spinner* spinner = PlayersManager::SpinnerOf(entry);
    if (!spinner) continue;
    if (mode == GameMode::BattleRoyale) return spinner;                   // the earliest registered
    if (!best || spinner->experience > best->experience) best = spinner;  // ties keep the earlier
  }
  return best;
}

Routine MatchRules::SpawnWithDelay(Ref<Spinner> s) {
  const Spinner* broken = s.Get();
  if (!broken) co_return;
  if (broken->isPlayer() && GameManager::Instance) {
    GameManager::Instance->ReSpawnCountDown([s] {
      if (s.Get()) OnSpawnPlayer();
    });
  }
  co_await Wait(1.0);
  broken = s.Get();
  if (!broken || broken->controllerType != Spinner::ControllerType::AI || !GameManager::Instance) co_return;
  // A match that ended within the second gets no newcomer on its end screen.
  if (GameManager::Instance->gameState != GameState::inGame) co_return;
  GameManager::Instance->SpawnAI(broken->startPosition, broken->_name, Spinner::ControllerType::AI,
                                 broken->aiType, broken->playerColor, false);
}

void MatchRules::OnSpawnPlayer() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  game->SpawnPlayer(false, 1.0f, 0);
  if (!PlayersManager::Instance) return;
  // The spawn hides the trail for the menu stage; back in the match it shows, as at the start.
  if (Spinner* player = PlayersManager::SpinnerOf(PlayersManager::Instance->currentPlayer))
    PushOffAgain(*player);
}

void MatchRules::CheckRevive(const std::string& sentName, int placing) {
  const SettingsManager* settings = SettingsManager::Instance;
  if (!settings || !settings->useRevive) {
    Log::Info("Spinner", "No Revive");
    PlayerDies(sentName, placing);
    return;
  }
  const bool reviveLeft = ProgressManager::Get().canReviveInGame;
  const bool tournamentMatch = TournamentManager::Get().isTournamentMatch;
  if (!reviveLeft || (!tournamentMatch && !settings->normalModeRevive)) {
    PlayerDies(sentName, placing);
    return;
  }
  if (GameScreens::current) GameScreens::current->OpenReviveCanvas(sentName, placing, false);
}

void MatchRules::PlayerDies(std::string_view killer, int placing) {
  GameManager::Get().EvaluateMatch(false);
  GameScreens* screens = GameScreens::current;
  if (!screens) return;
  screens->CloseInGameCanvas();
  screens->OpenPlayerDiesInstantCanvas(killer, std::to_string(placing));
}

void MatchRules::ReviveLost(std::string_view killer, int rank) {
  GameManager::Get().EvaluateMatch(false);
  GameScreens* screens = GameScreens::current;
  if (!screens) return;
  screens->CloseReviveCanvas();
  screens->CloseInGameCanvas();
  screens->OpenPlayerDiesInstantCanvas(killer, std::to_string(rank));
}

Routine MatchRules::RespawnRevived() {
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
  if (Spinner* player = PlayersManager::SpinnerOf(players->currentPlayer)) PushOffAgain(*player);
  players->PlayAllPlayers();
  players->PickATargetAll();
}

}  // namespace whirl
