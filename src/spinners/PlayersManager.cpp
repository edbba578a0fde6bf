/*
 * Passes each call on to the Spinner component found behind a stored reference. Entries whose
 * object is gone or carries no Spinner are skipped but not erased; here only Reset empties the
 * lists. Update and FixedUpdate do nothing unless the match is in play, while the other operations
 * do not check for it.
 */
#include "spinners/PlayersManager.h"

#include "common/MatchState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/Spinner.h"

namespace whirl {

Spinner* PlayersManager::SpinnerOf(const ObjectRef& object) {
  GameObject* found = object.Get();
  return found ? found->GetComponent<Spinner>() : nullptr;
}

// The loops read the count once, as the driven operations never add or remove entries; they
// also stop at the list's end, so one that someday did could not read past it.

void PlayersManager::Update() {
  if (!MatchState::InPlay()) return;
  if (Spinner* player = SpinnerOf(currentPlayer)) player->SpinnerUpdate();
}

void PlayersManager::FixedUpdate() {
  if (!MatchState::InPlay()) return;
  const std::size_t count = players.size();
  for (std::size_t i = 0; i < count && i < players.size(); ++i)
    if (Spinner* spinner = SpinnerOf(players[i])) spinner->SpinnerFixedUpdate();
}

// PlaySpinner also reports the match back in play, so that report is made once for each spinner
// found, and not at all from an empty list.
void PlayersManager::PlayAllPlayers() {
  const std::size_t count = players.size();
  for (std::size_t i = 0; i < count && i < players.size(); ++i)
    if (Spinner* spinner = SpinnerOf(players[i])) spinner->PlaySpinner();
}

void PlayersManager::StopAllPlayers() {
  const std::size_t count = players.size();
  for (std::size_t i = 0; i < count && i < players.size(); ++i)
    if (Spinner* spinner = SpinnerOf(players[i])) spinner->StopSpinner();
}

void PlayersManager::PickATargetAll() {
  const std::size_t count = players.size();
  for (std::size_t i = 0; i < count && i < players.size(); ++i) {
    Spinner* spinner = SpinnerOf(players[i]);
    if (spinner && spinner->controllerType == Spinner::ControllerType::AI) spinner->PickATarget();
  }
}

void PlayersManager::SendPickATargetMessage(const ObjectRef& target) {
  const std::size_t count = players.size();
  for (std::size_t i = 0; i < count && i < players.size(); ++i) {
    Spinner* spinner = SpinnerOf(players[i]);
    // The controller type is not checked here: a player's spinner whose target matches picks anew
    // as well.
    if (spinner && spinner->target == target) spinner->PickATarget();
  }
}

void PlayersManager::Reset() {
  currentPlayer = ObjectRef();
  // Destruction comes before the clear, as the list holds the references used to reach the
  // objects.
  for (const ObjectRef& player : players) scene().Destroy(player);
  players.clear();
  for (const ObjectRef& chunk : spinnerChunks) scene().Destroy(chunk);
  spinnerChunks.clear();
}

}  // namespace whirl
