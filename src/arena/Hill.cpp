/*
 * Pays experience on a steady beat to the spinners in the zone. The trigger callbacks keep
 * onTopSpinners up to date, while a looping routine waits and then has UpdateSpinnersExp pay each
 * live entry.
 */
#include "arena/Hill.h"

#include <algorithm>

#include "common/GameSounds.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/Spinner.h"

namespace whirl {

void Hill::Start() { awards_ = StartRoutine(AwardEvery(awardInterval)); }

void Hill::AwardIn(Micros span) {
  // The running routine is stopped first, otherwise the old beat would go on paying beside the new
  // one.
  StopRoutine(awards_);
  awards_ = StartRoutine(AwardEvery(ToSeconds(span)));
}

void Hill::OnDestroy() {
  if (current == this) current = nullptr;
}

Routine Hill::AwardEvery(double first) {
  // Only the first wait differs: with 1 s first and an interval of 3, awards fall at 1, 4 and 7 s.
  for (double wait = first;; wait = awardInterval) {
    nextAwardAt_ = scene().time().now() + ToMicros(wait);
    co_await Wait(wait);
    UpdateSpinnersExp();
  }
}

void Hill::UpdateSpinnersExp() {
  DropDestroyed();
  // A spinner that grows inside the loop cannot change the list.
  const std::size_t count = onTopSpinners.size();
  bool scored = false;
  // Entries added during the loop wait for the next award, and the size test guards the index
  // should the list get shorter.
  for (std::size_t i = 0; i < count && i < onTopSpinners.size(); ++i)
    if (Spinner* spinner = onTopSpinners[i].Get()) {
      if (spinner->isPlayer()) GameSounds::Hear(Sound::hillTick);
      ++spinner->hillExperience;
      spinner->UpdateExp(1);
      scored = true;
    }
  // Counts awards, not spinners: three paid at once add one.
  if (scored) ++scoringTicks_;
}

void Hill::OnTriggerEnter(Collider& other) {
  Spinner* spinner = other.gameObject().GetComponent<Spinner>();
  if (!spinner) return;
  spinner->onTopOfTheHill = true;
  DropDestroyed();
  onTopSpinners.emplace_back(spinner);
}

void Hill::DropDestroyed() {
  // A spinner destroyed inside the zone (every one at the end of a match) never leaves it.
  std::erase_if(onTopSpinners, [](const Ref<Spinner>& on) { return !on; });
}

void Hill::OnTriggerExit(Collider& other) {
  Spinner* spinner = other.gameObject().GetComponent<Spinner>();
  if (!spinner) return;
  spinner->onTopOfTheHill = false;
  // Removes only the earliest entry, so A, B, A becomes B, A.
  const auto found = std::find(onTopSpinners.begin(), onTopSpinners.end(), Ref<Spinner>(spinner));
  if (found != onTopSpinners.end()) onTopSpinners.erase(found);
}

}  // namespace whirl
