#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace whirl {

void RectTransform::Stretch() {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  anchoredPosition = glm::vec2(0.0f);
  sizeDelta = glm::vec2(0.0f);
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

UiRect RectTransform::screenRect() const { return Place().rect; }

glm::vec2 RectTransform::unitScale() const { return Place().unit; }

RectTransform::Placement RectTransform::ParentPlace() const {
  Placement parent{{{0.0f, 0.0f}, Canvas::defaultReference}, glm::vec2(1.0f), false};
  if (const Transform* up = transform().parent()) {
    const GameObject& owner = up->gameObject();
    if (const RectTransform* rect = owner.GetComponent<RectTransform>())
      parent = rect->Place();
    else if (const Canvas* root = owner.GetComponent<Canvas>())
      parent = {root->screenRect(), glm::vec2(root->scaleFactor()), root->landscape()};
  }
  return parent;
}

void RectTransform::SetScreenPosition(const glm::vec2& screen) {
  const Placement parent = ParentPlace();
  anchorMin = anchorMax = glm::vec2(0.0f);
  landscape.reset();  // a point on screen is the same point in either layout
  anchoredPosition = (screen - parent.rect.min) / parent.unit - glm::vec2(transform().localPosition());
}

RectTransform::Placement RectTransform::Place() const {
  // A canvas root fills the screen whatever its own fields say.
  if (const Canvas* root = GetComponent<Canvas>())
    return {root->screenRect(), glm::vec2(root->scaleFactor()), root->landscape()};

  const Placement parent = ParentPlace();
  const RectLayout own{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, contentScale};
  const RectLayout& at = parent.landscape && landscape ? *landscape : own;
  const glm::vec2 span = parent.rect.size();
  const glm::vec2 anchorLow = parent.rect.min + at.anchorMin * span;
  const glm::vec2 anchorHigh = parent.rect.min + at.anchorMax * span;
  const glm::vec2 size = (anchorHigh - anchorLow) + at.sizeDelta * parent.unit;
  // The transform's local position moves the widget too (in reference pixels), so the tweens that
  // move objects move widgets.
  const glm::vec2 moved = at.anchoredPosition + glm::vec2(transform().localPosition());
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * at.pivot + moved * parent.unit;

  const glm::vec2 scale(transform().localScale());
  const glm::vec2 low = pivotAt - size * at.pivot * scale;
  const glm::vec2 high = low + size * scale;
  // A negative scale mirrors; keep min below max so hit tests stay simple.
  return {{glm::min(low, high), glm::max(low, high)},
          parent.unit * glm::abs(scale) * at.contentScale,
          parent.landscape};
}

}  // namespace whirl
