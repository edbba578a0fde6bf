#include "arena/Crown.h"

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/MatchEvents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"

namespace whirl {

void Crown::OnDestroy() {
  if (current == this) current = nullptr;
}

void Crown::ChangeKingName() {
  if (GameScreens::current && king) GameScreens::current->ChangeKingName(king->_name);
}

void Crown::OnTriggerEnter(Collider& other) {
  Spinner* taker = other.gameObject().GetComponent<Spinner>();
  if (!taker || hasOwner) return;
  if (crown) crown->SetActive(true);
  if (indicator) indicator->SetActive(false);
  hasOwner = true;
  king = taker;
  const glm::vec3 at = transform().position();
  GameSounds::Hear(Sound::crownTaken, 1.0f, &at);
  ChangeKingName();
  if (MatchEvents::current && crown) MatchEvents::current->CrownTaken(crown);
  taker->hasCrown = true;
  if (taker->spinner) {
    transform().SetParent(taker->spinner);
    if (taker->crownRoot) transform().SetPosition(taker->crownRoot->position());
  }
  const PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  const ObjectRef kingBody =
      taker->spinner ? ObjectRef(&taker->spinner->gameObject()) : ObjectRef(&taker->gameObject());
  const std::size_t count = registry->players.size();
  for (std::size_t i = 0; i < count; ++i) {
    Spinner* spinner = PlayersManager::SpinnerOf(registry->players[i]);
    if (!spinner || spinner->controllerType != Spinner::ControllerType::AI) continue;
    if (spinner != taker)
      spinner->target = kingBody;
    else
      spinner->aiType = Spinner::AIType::defansive;
  }
}

}  // namespace whirl
