// The displays that the folders below the user interface drive through GameScreens, and the
// controller's publishing of itself as the game's screens.
#include <string>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

void PlaceOnScreen(GameObject* widget, const glm::vec2& screen) {
  if (!widget) return;
  if (RectTransform* rect = widget->GetComponent<RectTransform>()) rect->SetScreenPosition(screen);
}

}  // namespace

void MenuManager::Awake() {
  Singleton<MenuManager>::Awake();
  if (Instance) GameScreens::current = Instance;
}

void MenuManager::OnDestroy() {
  if (GameScreens::current == this) GameScreens::current = nullptr;
  Singleton<MenuManager>::OnDestroy();
}

void MenuManager::RageFill(float fill) {
  if (rageFiller) rageFiller->fillAmount = fill;
}

void MenuManager::PlaceJoy(const glm::vec2& screen) { PlaceOnScreen(joyHolder, screen); }

void MenuManager::PlaceJoyKnob(const glm::vec2& screen) { PlaceOnScreen(joyMid, screen); }

bool MenuManager::ShowPlusOne(const glm::vec2& screen, int exp) {
  // Only on the screen of play: under a hidden one it would wait, frozen, and play at the next
  // match (a kill in a match's last moment).
  const GameManager* game = GameManager::Instance;
  if (!game || !game->plusOne.build || !inGameCanvas || !inGameCanvas->gameObject().activeInHierarchy())
    return false;
  GameObject& popup = scene().Instantiate(game->plusOne, &inGameCanvas->gameObject().transform());
  if (RectTransform* rect = popup.GetComponent<RectTransform>())
    rect->SetScreenPosition(glm::vec2(screen.x, screen.y + 100.0f));
  if (Text* text = popup.GetComponentInChildren<Text>()) text->text = "+" + std::to_string(exp);
  return true;
}

}  // namespace whirl
