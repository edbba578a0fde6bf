// The match controller as the lower folders see it: the goals of the mode, and the break that
// the match's rules answer.
#include "arena/Arena.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "core/GameManager.h"
#include "core/MatchRules.h"
#include "platform/scene/GameObject.h"

namespace whirl {

// The base runs first because it settles Instance. Publishing Instance rather than this keeps a
// duplicate controller from taking over.
void GameManager::Awake() {
  Singleton<GameManager>::Awake();
  if (Instance) {
    MatchState::current = Instance;
    MatchEvents::current = Instance;
  }
}

// Each pointer is cleared only if it is this object, so destroying a duplicate leaves the
// registered controller published.
void GameManager::OnDestroy() {
  if (MatchState::current == this) MatchState::current = nullptr;
  if (MatchEvents::current == this) MatchEvents::current = nullptr;
  Singleton<GameManager>::OnDestroy();
}

GameObject* GameManager::CrownGoal() const {
  const Crown* crown = Crown::current;
  if (!crown) return nullptr;
  const Spinner* king = crown->king.Get();
  // A king lacking its inner spinner object falls through to the crown itself, so the goal is null
  // only when no crown exists.
  if (crown->hasOwner && king && king->spinner) return &king->spinner->gameObject();
  return &crown->gameObject();
}

GameObject* GameManager::HillTop() const {
  return Hill::current && Hill::current->top ? &Hill::current->top->gameObject() : nullptr;
}

// The crown's place serves as the centre in every mode, not just Crown.
GameObject* GameManager::ArenaCentre() const {
  return Arena::current && Arena::current->crownPosition ? &Arena::current->crownPosition->gameObject()
                                                         : nullptr;
}

void GameManager::SpinnerBroke(Spinner& broken) { MatchRules::SpinnerBroke(broken); }

}  // namespace whirl
