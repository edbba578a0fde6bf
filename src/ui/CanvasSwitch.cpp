/*
 * Small helpers that show, hide, fill and focus interface objects, each doing nothing when given
 * null. A canvas's visibility lives in two places, its object's active state and its alpha, which
 * opening and closing change together and IsOpen reads together.
 */
#include "ui/CanvasSwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

namespace whirl {

void OpenCanvas(CanvasGroup* canvas) {
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  canvas->alpha = 1.0f;
}

void CloseCanvas(CanvasGroup* canvas) {
  if (!canvas) return;
  canvas->alpha = 0.0f;
  canvas->gameObject().SetActive(false);
}

void CloseCanvas(CanvasGroup* canvas, std::string_view animation) {
  if (!canvas) return;
  canvas->alpha = 0.0f;
  // Paused by name before the object is deactivated; without a tween system the canvas still
  // closes.
  if (TweenSystem* tweens = canvas->gameObject().scene().GetSystem<TweenSystem>()) tweens->Pause(animation);
  canvas->gameObject().SetActive(false);
}

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void FocusOn(Button* button) {
  if (!button) return;
  if (UiEvents* events = button->scene().GetSystem<UiEvents>()) events->SetKeyFocus(button);
}

bool IsOpen(const GameObject* object) { return object && object->activeInHierarchy(); }

bool IsOpen(const CanvasGroup* canvas) {
  // An active canvas under an inactive parent is not open, nor is one whose alpha is 0.
  return canvas && IsOpen(&canvas->gameObject()) && canvas->alpha > 0.0f;
}

}  // namespace whirl
