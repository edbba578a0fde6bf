/*
 * Passes the crown from spinner to spinner. A touch makes the toucher King, hangs the crown on it
 * and sends the computer spinners after it; FallFrom undoes this when the King breaks and lays the
 * crown down, at once or after a delay. The fields hasOwner and king change together with the
 * spinner's hasCrown, and hasOwner gates both the next pickup and the delayed return.
 */
#include "arena/Crown.h"

#include <algorithm>

#include "arena/Arena.h"
#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/MatchEvents.h"
#include "common/MatchState.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

void Show(GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

/// Every computer spinner in play but `except` steers at `goal`.
void Hunt(const ObjectRef& goal, const Spinner* except) {
  const PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  const std::size_t count = registry->players.size();
  for (std::size_t i = 0; i < count; ++i) {
    Spinner* spinner = PlayersManager::SpinnerOf(registry->players[i]);
    if (spinner && spinner != except && !spinner->isBroken &&
        spinner->controllerType == Spinner::ControllerType::AI)
      spinner->target = goal;
  }
}

}  // namespace

void Crown::OnDestroy() {
  if (current == this) current = nullptr;
}

void Crown::ChangeKingName() {
  if (GameScreens::current && king) GameScreens::current->ChangeKingName(king->_name);
}

void Crown::OnTriggerEnter(Collider& other) {
  Spinner* taker = other.gameObject().GetComponent<Spinner>();
  // The owner test keeps a worn crown from being taken by touch: it changes hands only after
  // FallFrom has cleared hasOwner.
  if (!taker || hasOwner || taker->isBroken || !MatchState::InPlay()) return;
  Show(crown, true);
  Show(indicator, false);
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
  // The taker is left out, or a computer King would steer at itself.
  Hunt(taker->spinner ? ObjectRef(&taker->spinner->gameObject()) : ObjectRef(&taker->gameObject()), taker);
  if (taker->controllerType == Spinner::ControllerType::AI) taker->aiType = Spinner::AIType::defansive;
}

void Crown::FallFrom(Spinner& broken) {
  // Any broken spinner may be passed in. A second call for the same King does nothing, since
  // hasOwner is cleared below.
  if (!hasOwner || king.Get() != &broken) return;
  const ObjectRef body(broken.spinner ? &broken.spinner->gameObject() : &broken.gameObject());
  broken.hasCrown = false;
  hasOwner = false;
  king = Ref<Spinner>();
  // Unhooked before it is placed, so that the crown no longer follows the broken body.
  transform().SetParent(nullptr);

  // The crown floats at the height of its home mark, over the floor's centre or the King's place.
  const Arena* arena = Arena::current;
  const glm::vec3 centre = arena ? arena->transform().position() : glm::vec3(0.0f);
  const float height = arena && arena->crownPosition ? arena->crownPosition->position().y : centre.y + 0.8f;
  // Uses the current scale, so a shrunken floor counts at its real size: radius 12 at scale 0.5
  // gives 6.
  const float floorRadius = arena ? arena->radius * arena->transform().localScale().x : 0.0f;
  const SphereCollider* zone = GetComponent<SphereCollider>();
  const float reach = zone ? zone->radius() : 0.0f;
  const glm::vec3 stood = (broken.spinner ? *broken.spinner : broken.transform()).position();
  glm::vec2 out(stood.x - centre.x, stood.z - centre.z);
  // Both tests matter: a spinner below the floor's centre height has fallen off even if it is
  // still within the radius seen from above.
  const bool onFloor = stood.y >= centre.y && glm::length(out) <= floorRadius;
  if (onFloor) {
    // Wholly on the floor, so that it never hangs over the rim.
    const float limit = std::max(floorRadius - reach, 0.0f);
    // With a floor radius of 12 and a reach of 1 the limit is 11, so a King broken 11.5 out leaves
    // the crown at 11 in the same direction. The length is above a limit of at least 0 here, so
    // the division never meets zero.
    if (glm::length(out) > limit) out *= limit / glm::length(out);
    Lie(glm::vec3(centre.x + out.x, height, centre.z + out.y), true);
  } else {
    // Hidden also means its zone is off, so nobody can take the crown before ReturnAfter lays it
    // down again.
    Lie(glm::vec3(centre.x, height, centre.z), false);
    StartRoutine(ReturnAfter(returnDelay));
  }
  // Nobody is spared this time, and the crown is the goal even while hidden, so computer spinners
  // already head for the centre during the delay.
  Hunt(ObjectRef(&gameObject()), nullptr);
  if (MatchEvents::current) MatchEvents::current->CrownDropped(body);
}

void Crown::Lie(const glm::vec3& at, bool shown) {
  transform().SetPosition(at);
  Show(crown, shown);
  Show(indicator, shown);
  // Off and on again, the zone forgets who stood in it: whoever overlaps it now enters afresh.
  if (SphereCollider* zone = GetComponent<SphereCollider>()) {
    zone->SetEnabled(false);
    zone->SetEnabled(shown);
  }
}

Routine Crown::ReturnAfter(double seconds) {
  co_await Wait(seconds);
  // Lying down again would bring back the floor marker and reset the zone of a crown that is
  // already being worn.
  if (hasOwner) co_return;
  Lie(transform().position(), true);
}

}  // namespace whirl
