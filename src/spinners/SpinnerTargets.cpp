// The target pick of computer spinners.
#include "common/MatchState.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"

namespace whirl {

// The pick depends on `aiType`: aggresive2 goes for the current player, center for the arena's
// middle, and the rest draw from the registry's list.
void Spinner::PickATarget() {
  const PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  const std::vector<ObjectRef>& players = registry->players;
  const ObjectRef self(&gameObject());
  int others = 0;
  for (const ObjectRef& entry : players) others += entry == self ? 0 : 1;
  if (others == 0) {
    target = ObjectRef();  // nobody else in play: nothing to chase, and no draw could end
    return;
  }
  if (aiType == AIType::aggresive2) {
    const Spinner* player = PlayersManager::SpinnerOf(registry->currentPlayer);
    // With the player broken or absent, this type falls through to the random draw below.
    if (player && !player->isBroken) {
      target = registry->currentPlayer;
      return;
    }
  } else if (aiType == AIType::center) {
    // Without an arena centre the previous target stays; center never reaches the draw.
    if (GameObject* centre = MatchState::current ? MatchState::current->ArenaCentre() : nullptr)
      target = centre;
    return;
  }
  const int count = static_cast<int>(players.size());
  Random& random = Device::Of(scene()).random;
  playerIndex = random.Range(0, count);
  target = players[static_cast<std::size_t>(playerIndex)];
  // A draw of this spinner itself is repeated. The count above found at least one other entry, so
  // the loop has something to end on.
  while (target == self) {
    p = random.Range(0, count);
    target = players[static_cast<std::size_t>(p)];
  }
}

}  // namespace whirl
