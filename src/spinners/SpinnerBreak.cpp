// A spinner breaking apart: its effects go out, its body freezes and its pieces fly. What follows
// in each mode is the match's rules' to decide (MatchRules in core).
#include <cassert>

#include "common/GameSounds.h"
#include "common/MatchEvents.h"
#include "common/MatchState.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

namespace {

void SwitchOff(GameObject* effect) {
  if (effect) effect->SetActive(false);
}

}  // namespace

void Spinner::Break(const glm::vec3& exPos, float expForce, Spinner& s) {
  if (!MatchState::InPlay() || isBroken) return;
  assert(&s == this && "a spinner breaks only itself");

  SwitchOff(particleBody);
  SwitchOff(particleFloor);
  SwitchOff(particleSpin);
  SwitchOff(particleMenu);
  SwitchOff(particleRage);
  SwitchOff(playerMarker);
  if (trail) trail->SetEnabled(false);
  if (rb) rb->SetIsKinematic(true);
  if (sphere) sphere->SetIsTrigger(true);
  if (spinnerRoot) spinnerRoot->BreakParts(exPos, expForce);
  if (nameHolder) nameHolder->gameObject().SetActive(false);
  isBroken = true;
  const glm::vec3 at = transform().position();
  GameSounds::Hear(killer ? Sound::knockOut : Sound::breakApart, 1.0f, &at);
  if (MatchEvents::current) MatchEvents::current->SpinnerBroke(s);
}

}  // namespace whirl
