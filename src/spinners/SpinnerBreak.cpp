// A spinner breaking apart and what follows in each mode: the hill list, the Crown come-back, the
// placing, the registry, and in Battle Royale the player's revive decision and the match's end.
#include <cassert>
#include <string>
#include <vector>

#include "arena/Hill.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

void SwitchOff(GameObject* effect) {
  if (effect) effect->SetActive(false);
}

/// The name the death screen shows: whoever pushed last, or "self" for an untouched fall.
std::string KillerName(const Spinner& broken) {
  const Spinner* by = broken.killer.Get();
  return by ? by->_name : std::string("self");
}

}  // namespace

void Spinner::Break(const glm::vec3& exPos, float expForce, Spinner& s) {
  GameManager* game = GameManager::Instance;
  if (!game || game->gameState != GameState::inGame || isBroken) return;
  assert(&s == this && "a spinner breaks only itself");

  SwitchOff(particleBody);
  SwitchOff(particleFloor);
  SwitchOff(particleSpin);
  SwitchOff(particleMenu);
  SwitchOff(particleRage);
  if (trail) trail->SetEnabled(false);
  if (rb) rb->SetIsKinematic(true);
  if (sphere) sphere->SetIsTrigger(true);
  if (spinnerRoot) spinnerRoot->BreakParts(exPos, expForce);
  if (nameHolder) nameHolder->gameObject().SetActive(false);
  isBroken = true;

  switch (game->gameMode) {
    case GameMode::KingOfTheHill:
      // Every entry goes: a spinner counted twice would otherwise keep scoring while broken.
      if (Hill* hill = Hill::current)
        std::erase_if(hill->onTopSpinners, [this](const Ref<Spinner>& on) { return on.Get() == this; });
      break;
    case GameMode::Crown:
      StartRoutine(SpawnWithDelay(Ref<Spinner>(&s)));
      break;
    case GameMode::BattleRoyale:
      break;
  }

  PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  const ObjectRef self(&gameObject());
  rank = static_cast<int>(registry->players.size());
  registry->spinnerChunks.push_back(self);
  std::erase(registry->players, self);
  const bool wasPlayer = registry->currentPlayer == self;

  if (game->gameMode == GameMode::KingOfTheHill) {
    // The player does not come back in this mode, so the match is over for the player now.
    if (wasPlayer) {
      sentString = KillerName(*this);
      game->EndMatchForPlayerOut(sentString, rank);
    }
    if (registry->players.size() == 1) game->EndMatch();
    return;
  }
  if (game->gameMode != GameMode::BattleRoyale) return;

  if (wasPlayer) {
    sentString = KillerName(*this);
    CheckRevive(sentString, rank);
  }
  if (registry->players.size() != 1) {
    registry->SendPickATargetMessage(spinner ? ObjectRef(&spinner->gameObject()) : self);
    return;
  }
  if (registry->players.front() != registry->currentPlayer) {
    // The player broke earlier: the revive offer or the death screen already handles the rest.
    game->gameState = GameState::endGame;
    registry->StopAllPlayers();
    return;
  }
  if (!SettingsManager::Instance || !SettingsManager::Instance->useRevive) Log::Info("Spinner", "No Revive");
  if (MenuManager::Instance) MenuManager::Instance->ClosePlayerDiesInstantCanvas();
  game->EndMatch();
}

Routine Spinner::SpawnWithDelay(Ref<Spinner> s) {
  const Spinner* broken = s.Get();
  if (!broken) co_return;
  if (broken->isPlayer() && GameManager::Instance) {
    const Ref<Spinner> self(this);
    GameManager::Instance->ReSpawnCountDown([self] {
      if (Spinner* me = self.Get()) me->OnSpawnPlayer();
    });
  }
  co_await Wait(1.0);
  broken = s.Get();
  if (!broken || broken->controllerType != ControllerType::AI || !GameManager::Instance) co_return;
  // A match that ended within the second gets no newcomer on its end screen.
  if (GameManager::Instance->gameState != GameState::inGame) co_return;
  GameManager::Instance->SpawnAI(broken->startPosition, broken->_name, ControllerType::AI, broken->aiType,
                                 broken->playerColor, false);
}

void Spinner::OnSpawnPlayer() {
  GameManager* game = GameManager::Instance;
  if (!game) return;
  game->SpawnPlayer(false, 1.0f, 0);
  if (!PlayersManager::Instance) return;
  if (Spinner* player = PlayersManager::SpinnerOf(PlayersManager::Instance->currentPlayer)) {
    player->StartForce();
    // The spawn hides the trail for the menu stage; back in the match it shows, as at the start.
    if (player->trail) player->trail->SetEnabled(true);
  }
}

void Spinner::CheckRevive(const std::string& sentName, int placing) {
  const SettingsManager* settings = SettingsManager::Instance;
  if (!settings || !settings->useRevive) {
    Log::Info("Spinner", "No Revive");
    PlayerDies(placing);
    return;
  }
  const bool reviveLeft = ProgressManager::Instance && ProgressManager::Instance->canReviveInGame;
  const bool tournamentMatch = TournamentManager::Instance && TournamentManager::Instance->isTournamentMatch;
  if (!reviveLeft || (!tournamentMatch && !settings->normalModeRevive)) {
    PlayerDies(placing);
    return;
  }
  if (MenuManager::Instance) MenuManager::Instance->OpenReviveCanvas(sentName, placing, false);
}

void Spinner::PlayerDies(int placing) {
  if (GameManager::Instance) GameManager::Instance->EvaluateMatch(false);
  MenuManager* menu = MenuManager::Instance;
  if (!menu) return;
  menu->CloseInGameCanvas();
  menu->OpenPlayerDiesInstantCanvas(sentString, std::to_string(placing));
}

}  // namespace whirl
