/*
 * Scrolls by changing the content's anchored position and works out its limits from both rects on
 * screen; with either rect unset, nothing moves and the position reads as 1.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

void ScrollRect::ScrollBy(float pixels) {
  if (!content || !viewport) return;
  // anchoredPosition counts in the parent's units, so the content's own scale is divided out
  // again: 3 screen pixels per unit at a scale of 1.5 leave 2, and a 10-pixel drag adds 5.
  const float unit =
      std::max(content->unitScale().y / std::max(content->transform().localScale().y, 1e-6f), 1e-6f);
  content->anchoredPosition.y += pixels / unit;
  Clamp();
}

void ScrollRect::Clamp() {
  if (!content || !viewport) return;
  const UiRect view = viewport->screenRect(), rect = content->screenRect();
  const float unit =
      std::max(content->unitScale().y / std::max(content->transform().localScale().y, 1e-6f), 1e-6f);
  float shift = 0.0f;  // screen pixels up
  if (rect.size().y <= view.size().y || rect.max.y < view.max.y)
    shift = view.max.y - rect.max.y;
  else if (rect.min.y > view.min.y)
    shift = view.min.y - rect.min.y;
  content->anchoredPosition.y += shift / unit;
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content || !viewport) return 1.0f;
  const UiRect view = viewport->screenRect(), rect = content->screenRect();
  const float range = rect.size().y - view.size().y;
  if (range <= 0.0f) return 1.0f;
  return std::clamp(1.0f - (rect.max.y - view.max.y) / range, 0.0f, 1.0f);
}

}  // namespace whirl
