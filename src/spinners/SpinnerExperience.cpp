// Experience and growth: every point won makes a spinner bigger (up to a cap) and, for the
// player, shows a "+n" popup and pulls the camera back.
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"
#include "ui/MenuManager.h"

namespace whirl {

void Spinner::UpdateExp(int exp) {
  experience += exp;
  GameManager* game = GameManager::Instance;
  if (isPlayer()) {
    const Camera* camera = RenderWorld::Of(scene()).mainCamera();
    const MenuManager* menu = MenuManager::Instance;
    // Only on the screen of play: under a hidden one it would wait, frozen, and play at the next
    // match (a kill in a match's last moment).
    if (camera && game && game->plusOne.build && menu && menu->inGameCanvas &&
        menu->inGameCanvas->gameObject().activeInHierarchy()) {
      const glm::vec3 screen = camera->WorldToScreenPoint(gameObject().transform().position());
      plusOneSpawnPosition = glm::vec3(screen.x, screen.y, 0.0f);
      GameObject& popup = scene().Instantiate(game->plusOne, &menu->inGameCanvas->gameObject().transform());
      if (RectTransform* rect = popup.GetComponent<RectTransform>())
        rect->SetScreenPosition(glm::vec2(screen.x, screen.y + 100.0f));
      if (Text* text = popup.GetComponentInChildren<Text>()) text->text = "+" + std::to_string(exp);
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
    if (isPlayer() && game && game->vCam) game->vCam->distance *= std::pow(1.1f, static_cast<float>(exp));
  }
}

}  // namespace whirl
