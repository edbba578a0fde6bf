/*
 * Takes a graphic's screen rect from the RectTransform beside it, and combines its own colour, the
 * tint and the canvas groups into the colour to draw.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

UiRect Graphic::screenRect() const {
  const RectTransform* rect = GetComponent<RectTransform>();
  return rect ? rect->screenRect() : UiRect{};
}

glm::vec4 Graphic::drawColor() const {
  glm::vec4 result = color * tint_;
  // Only alpha takes the group factor, because the colour is not premultiplied.
  result.a *= CanvasGroup::AlphaOf(gameObject());
  return result;
}

}  // namespace whirl
