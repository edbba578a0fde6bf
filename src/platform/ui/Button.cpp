/*
 * Decides whether a click may be delivered, runs the listeners if so, and turns the stored pointer
 * state into a tint in each LateUpdate.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace whirl {

bool Button::IsClickable() const {
  return interactable && isActiveAndEnabled() && !gameObject().destroyPending() &&
         CanvasGroup::InteractableOf(gameObject());
}

bool Button::Click() {
  if (!IsClickable()) return false;
  onClick.Invoke();
  return true;
}

void Button::SetPointerState(bool pressed, bool hovered) {
  pressed_ = pressed;
  hovered_ = hovered;
}

void Button::LateUpdate() {
  Graphic* target = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!target) return;
  // Clickability is asked first, so a disabled button that is held down shows `disabledTint`;
  // pressed then wins over hovered.
  target->SetTint(!IsClickable() ? disabledTint : pressed_ ? pressedTint : hovered_ ? hoverTint : normalTint);
}

}  // namespace whirl
