/*
 * Each frame sorts the hill's spinners into nobody, one or several, eases the tint towards the
 * goal of that state, and lays a breath and a score flash over it. The breath is a phase that
 * wraps at 1. The flash and the ring both run from sinceScore_, which restarts when the hill's
 * scoring count differs from seenTicks_. Start takes that count first, so awards made before it
 * set off no ring.
 */
#include "content/HillLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "arena/Hill.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

const glm::vec3 white{1.0f};

void Recolour(MeshRenderer* renderer, const glm::vec3& colour, float alpha) {
  if (renderer) renderer->material().SetColor(glm::vec4(colour, alpha));
}

}  // namespace

void HillLook::Start() {
  // Starts at the goal itself, so the zone does not fade in from the white that tint_ is declared
  // with.
  tint_ = Goal();
  if (hill) seenTicks_ = hill->ScoringTicks();
  if (pulse) pulse->gameObject().SetActive(false);
}

const Spinner* HillLook::FirstHolder(bool& more) const {
  more = false;
  const Hill* zone = hill.Get();
  if (!zone) return nullptr;
  // A spinner in the list twice (it entered twice without leaving) is still one spinner.
  const Spinner* first = nullptr;
  // Broken spinners and references that no longer resolve are skipped, so a wreck neither tints
  // the zone nor contests it.
  for (const Ref<Spinner>& on : zone->onTopSpinners) {
    const Spinner* spinner = on.Get();
    if (!spinner || spinner->isBroken) continue;
    if (!first) {
      first = spinner;
    } else if (spinner != first) {
      more = true;
      break;
    }
  }
  return first;
}

int HillLook::Holders() const {
  bool more = false;
  const Spinner* first = FirstHolder(more);
  return more ? 2 : first ? 1 : 0;
}

glm::vec4 HillLook::Goal() const {
  bool more = false;
  const Spinner* first = FirstHolder(more);
  if (more) return glm::vec4(glm::vec3(contest), heldAlpha);
  if (first) return glm::vec4(glm::vec3(first->playerColor), heldAlpha);
  return glm::vec4(glm::vec3(neutral), emptyAlpha);
}

void HillLook::Update() {
  const double delta = scene().time().deltaTime();
  // A few frames to a new tint: a spinner brushing the edge does not flicker the whole zone.
  tint_ = glm::mix(tint_, Goal(), static_cast<float>(std::min(1.0, delta * 10.0)));
  // Only the step depends on the period, so a contest speeds up the breath without a jump in
  // brightness.
  phase_ = std::fmod(phase_ + delta / (Holders() > 1 ? contestBreath : breath), 1.0);
  const float breathIn = 0.5f - 0.5f * static_cast<float>(std::cos(glm::two_pi<double>() * phase_));

  sinceScore_ += delta;
  if (const Hill* zone = hill.Get(); zone && zone->ScoringTicks() != seenTicks_) {
    seenTicks_ = zone->ScoringTicks();
    sinceScore_ = 0.0;
  }
  const float run = static_cast<float>(std::min(sinceScore_ / pulseLength, 1.0));
  // 1 at the score, 0 at the end of the run: after 0.3 of 0.6 seconds run is 0.5, OutQuad gives
  // 0.75 and flash is 0.25. The huge first value of sinceScore_ is cut to run 1, so no flash shows
  // before a score.
  const float flash = 1.0f - static_cast<float>(EaseAt(Ease::OutQuad, run));

  const glm::vec3 colour(tint_);
  const glm::vec3 lit = glm::mix(colour, white, 0.1f + 0.25f * breathIn);
  Recolour(rim, glm::mix(lit, white, 0.7f * flash), 1.0f);
  // With one spinner in the zone, at the top of a breath and right at a score, the opacity is 0.45
  // * 1.0 + 0.3 = 0.75.
  Recolour(fill, colour, tint_.a * (0.85f + 0.15f * breathIn) + 0.3f * flash);

  if (!pulse) return;
  GameObject& ring = pulse->gameObject();
  const bool running = run < 1.0f;
  if (ring.activeSelf() != running) ring.SetActive(running);
  if (!running) return;
  // Grows from 1 to 1.3 in width and depth only; the height stays at 1, so the ring spreads flat.
  const float grown = 1.0f + pulseGrowth * static_cast<float>(EaseAt(Ease::OutCubic, run));
  ring.transform().SetLocalScale(glm::vec3(grown, 1.0f, grown));
  Recolour(pulse, glm::mix(colour, white, 0.5f), 0.9f * flash);
}

}  // namespace whirl
