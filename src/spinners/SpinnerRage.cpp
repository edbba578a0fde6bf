// Rage mode's start: a spinner that has gone `rageSec` without a contact turns faster (an
// opponent also turns aggressive) and shows a burst and a fire trail. Its end is the contact's
// behaviour change (SpinnerBehaviour.cpp).
#include <glm/gtc/quaternion.hpp>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/RageParticle.h"
#include "spinners/Spinner.h"

namespace whirl {

void Spinner::RageTimerStep() {
  const SettingsManager* settings = SettingsManager::Instance;
  if (!settings || !settings->rageOn || inRageMode) return;
  GameScreens* screens = isPlayer() ? GameScreens::current : nullptr;

  if (rageTimer <= rageSec) {
    rageTimer += static_cast<float>(Time::fixedDeltaTime());
    if (screens) screens->RageFill(rageSec > 0.0f ? rageTimer / rageSec : 1.0f);
    return;
  }

  inRageMode = true;
  speed = speed * settings->rageSpeed;
  if (!isPlayer()) {
    aiType = AIType::aggresive;  // the target stays
    // The slow behaviours start from a low base speed; doubling it matches the aggressive ones.
    if (baseType == AIType::offansive || baseType == AIType::center) speed = 2.0f * baseSpeed;
  } else if (screens) {
    screens->RageFill(1.0f);
    screens->RageAnimationPlay();
  }
  if (isPlayer()) {
    GameSounds::Hear(Sound::rageStart);
    if (GameSounds::current) GameSounds::current->RageLoop(true);
  }
  StartRageEffects();
}

void Spinner::PrepareRageEffects() {
  const PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  Transform& body = spinner ? *spinner : transform();
  const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
  if (!rageNuke_.Get() && registry->rageNuke.build) {
    GameObject& nuke = scene().Instantiate(registry->rageNuke, body.position(), none, &body);
    nuke.SetActive(false);
    if (RageParticle* effect = nuke.GetComponent<RageParticle>()) effect->Init(playerColor);
    rageNuke_ = ObjectRef(&nuke);
  }
  if (!particleRage && !rageParticleSystem && registry->rageFireTrail.build) {
    GameObject& fire = scene().Instantiate(registry->rageFireTrail, body.position(), none, &body);
    fire.SetActive(false);
    particleRage = &fire;
    rageParticleSystem = fire.GetComponent<RageParticle>();
    if (rageParticleSystem) rageParticleSystem->Init(playerColor);
  }
}

void Spinner::StartRageEffects() {
  PrepareRageEffects();  // made with the spinner; only a spinner made some other way lacks them
  if (GameObject* nuke = rageNuke_.Get()) {
    nuke->SetActive(false);  // enabled afresh, it plays again from the start
    nuke->SetActive(true);
  }
  if (!particleRage) return;
  if (!particleRage->activeSelf()) {
    particleRage->SetActive(true);  // enabling plays it
  } else if (rageParticleSystem && rageParticleSystem->mainParticle) {
    rageParticleSystem->mainParticle->Play();
  }
}

}  // namespace whirl
