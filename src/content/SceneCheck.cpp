/*
 * Looks through the managers' static instances and the references they hold, and gathers the names
 * of those not set into one sentence. CheckSceneWiring asks for the managers itself and leaves the
 * match controller and the arena to a helper each, all adding to the same Missing list. Nothing
 * stops at the first miss, so one run names them all, in the order they were checked. It changes
 * nothing in the scene.
 */
#include "content/SceneCheck.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "arena/Arena.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "progression/ProgressManager.h"
#include "progression/RemoteManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

class Missing {
 public:
  /// Notes `name` unless `present` (a pointer, a reference or a flag) is set.
  template <class Present>
  void Need(const Present& present, const char* name) {
    // Keeps the pointer, not a copy of the text, so `name` must outlive this object; the callers
    // here pass literals.
    if (!present) names_.push_back(name);
  }
  const std::vector<const char*>& names() const { return names_; }

 private:
  std::vector<const char*> names_;
};

void CheckMatchController(Missing& missing) {
  const GameManager* game = GameManager::Instance;
  missing.Need(game, "GameManager");
  // Without the object its members can't be read, so only the manager itself is named.
  if (!game) return;
  missing.Need(game->environments, "GameManager.environments");
  missing.Need(game->vCam, "GameManager.vCam");
  missing.Need(game->chunks, "GameManager.chunks");
  missing.Need(game->spinnerMarketList, "GameManager.spinnerMarketList");
  missing.Need(game->offScreenIndicator, "GameManager.offScreenIndicator");
  // A template counts as set once it has a build function; a name alone is not enough.
  missing.Need(static_cast<bool>(game->crownPrefab.build), "GameManager.crownPrefab");
  missing.Need(static_cast<bool>(game->plusOne.build), "GameManager.plusOne");
  missing.Need(static_cast<bool>(game->confetti.build), "GameManager.confetti");
}

void CheckArena(Missing& missing) {
  const Arena* arena = Arena::current;
  missing.Need(arena, "Arena");
  if (!arena) return;
  // The emptiness test comes first because front() on an empty list is undefined. Only the first
  // position is looked at.
  missing.Need(!arena->spawnPositions.empty() && arena->spawnPositions.front(), "Arena.spawnPositions");
  missing.Need(arena->crownPosition, "Arena.crownPosition");
  missing.Need(arena->start_cam, "Arena.start_cam");
  missing.Need(arena->mesh, "Arena.mesh");
}

}  // namespace

std::string CheckSceneWiring() {
  Missing missing;
  missing.Need(DataManager::Instance, "DataManager");
  // Guards the read through the instance; a missing manager was already noted on the line above.
  if (DataManager::Instance)
    missing.Need(DataManager::Instance->spinnerMarketList, "DataManager.spinnerMarketList");
  missing.Need(LocalizationManager::Instance, "LocalizationManager");
  missing.Need(RemoteManager::Instance, "RemoteManager");
  missing.Need(ProgressManager::Instance, "ProgressManager");
  missing.Need(TournamentManager::Instance, "TournamentManager");
  missing.Need(SettingsManager::Instance, "SettingsManager");
  missing.Need(MenuManager::Instance, "MenuManager");
  missing.Need(PlayersManager::Instance, "PlayersManager");
  if (const PlayersManager* registry = PlayersManager::Instance) {
    missing.Need(static_cast<bool>(registry->rageNuke.build), "PlayersManager.rageNuke");
    missing.Need(static_cast<bool>(registry->rageFireTrail.build), "PlayersManager.rageFireTrail");
  }
  CheckMatchController(missing);
  CheckArena(missing);
  if (missing.names().empty()) return {};
  // With the camera and the floor's mesh unset, the list reads "GameManager.vCam, Arena.mesh".
  return fmt::format(
      "The game scene was built without {}: a mistake of this build, not of the player's files",
      fmt::join(missing.names(), ", "));
}

}  // namespace whirl
