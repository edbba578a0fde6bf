// The base of widgets that draw (UiImage, Text): a colour, a tint that a Button drives, and whether
// the pointer stops on it. The rect comes from the RectTransform on the same object.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class Graphic : public Component {
 public:
  /// Straight (not premultiplied) RGBA in [0, 1].
  glm::vec4 color{1.0f};
  /// False lets the pointer pass through this graphic (labels on buttons usually).
  bool raycastTarget = true;

  /// Multiplies `color`; a Button on this object sets it from its state each frame.
  glm::vec4 tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }

  /// The rect on screen (empty when the object has no RectTransform).
  UiRect screenRect() const;
  /// colour x tint x the canvas groups' alpha: what the renderer draws with.
  glm::vec4 drawColor() const;

 private:
  glm::vec4 tint_{1.0f};
};

}  // namespace whirl
