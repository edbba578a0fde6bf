// Experience and growth: every point won makes a spinner bigger (up to a cap) and, for the
// player, shows a "+n" popup and pulls the camera back.
#include <cmath>
#include <string>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/MatchState.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {

void Spinner::UpdateExp(int exp) {
  experience += exp;
  if (isPlayer()) {
    GameSounds::Hear(Sound::growth);
    const Camera* camera = RenderWorld::Of(scene()).mainCamera();
    if (GameScreens* screens = GameScreens::current; camera && screens) {
      const glm::vec3 screen = camera->WorldToScreenPoint(gameObject().transform().position());
      if (screens->ShowPlusOne(glm::vec2(screen.x, screen.y), exp))
        plusOneSpawnPosition = glm::vec3(screen.x, screen.y, 0.0f);
    }
  }
  if (SettingsManager::Instance && SettingsManager::Instance->physicsChange) {
    forceAmount *= 1.3f;
    speed *= 0.95f;
    baseSpeed *= 0.95f;
  }
  Transform& transform = gameObject().transform();
  const float scale = transform.localScale().x;
  if (scale * 1.4f < 5.0f) {
    transform.SetLocalScale(glm::vec3(scale * std::pow(1.4f, static_cast<float>(exp))));
    FollowCamera* rig = MatchState::current ? MatchState::current->FollowCam() : nullptr;
    if (isPlayer() && rig) rig->distance *= std::pow(1.1f, static_cast<float>(exp));
  }
}

}  // namespace whirl
