// A pressable widget: a click is a press and a release of the pointer on the same button while
// it can be clicked (interactable, active, no canvas group above says otherwise). Its target
// graphic (the Graphic on the same object by default) is tinted by its state.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace whirl {

class Graphic;

class Button : public Component {
 public:
  bool interactable = true;
  UiEvent<> onClick;
  glm::vec4 normalTint{1.0f};
  glm::vec4 hoverTint{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  /// Tinted by state; null means the first Graphic on this object.
  Graphic* targetGraphic = nullptr;

  /// True when a click now would be delivered.
  bool IsClickable() const;
  /// Runs the click listeners if clickable; false otherwise.
  bool Click();

  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }
  /// Set by UiEvents each frame.
  void SetPointerState(bool pressed, bool hovered);

 protected:
  void LateUpdate() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace whirl
