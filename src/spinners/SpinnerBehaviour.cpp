// What a contact does to a spinner's behaviour: rage ends, and a computer spinner draws a new
// behaviour from the tuned mix, with a speed that keeps it near its level, and a new target.
#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "platform/render/ParticleSystem.h"
#include "progression/SettingsManager.h"
#include "spinners/RageParticle.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

bool Aggressive(Spinner::AIType type) {
  return type == Spinner::AIType::aggresive || type == Spinner::AIType::aggresive2;
}

}  // namespace

void Spinner::ChangeAIType() {
  const SettingsManager* settings = SettingsManager::Instance;
  if (settings && settings->rageOn) {
    rageTimer = 0.0f;
    inRageMode = false;
    speed = baseSpeed;
    if (particleRage && rageParticleSystem && rageParticleSystem->mainParticle)
      rageParticleSystem->mainParticle->Stop();
  }
  if (isPlayer()) {
    if (GameSounds::current) GameSounds::current->RageLoop(false);
    if (GameScreens* screens = GameScreens::current) {
      screens->RageFill(0.0f);
      screens->RageAnimationStop();
    }
    return;
  }
  NextAITypeID = SettingsManager::Instance ? SettingsManager::Instance->GetRandomAITYPE() : 0;
  using T = AIType;
  switch (NextAITypeID) {
    case 1:
      aiType = T::aggresive;
      if (baseType == T::aggresive) speed = baseSpeed;
      if (baseType == T::offansive || baseType == T::center) speed = 2.0f * baseSpeed;
      break;
    case 2:
      aiType = T::aggresive2;
      if (baseType == T::aggresive2) speed = baseSpeed;
      if (baseType == T::offansive || baseType == T::center) speed = 2.0f * baseSpeed;
      break;
    case 3:
      aiType = T::center;
      if (Aggressive(baseType)) speed = 5.6f;  // an absolute speed, as tuned
      if (baseType == T::center) speed = baseSpeed;
      break;
    case 0:
      aiType = T::offansive;
      if (Aggressive(baseType)) speed = 0.5f * baseSpeed;
      if (baseType == T::offansive) speed = baseSpeed;
      break;
    default:
      aiType = T::offansive;
      break;
  }
  PickATarget();
}

}  // namespace whirl
