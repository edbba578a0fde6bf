// A vertical scroll view: dragging the pointer inside the viewport moves the content, clamped so
// that the content never leaves a gap at the top or bottom (content shorter than the viewport
// stays at the top). Put a Mask on the viewport to clip what lies outside, and a raycast-target
// graphic on it so that a drag in the gaps between items reaches the view.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class RectTransform;

class ScrollRect : public Component {
 public:
  /// The moving rect (its anchoredPosition.y changes) and the window onto it; both not owned.
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;

  /// Moves the content up by `pixels` (screen pixels, as the pointer moved), then clamps.
  void ScrollBy(float pixels);
  /// Puts the content back inside its limits.
  void Clamp();
  /// 1 with the content's top at the viewport's top, 0 at the bottom end.
  float verticalNormalizedPosition() const;
};

}  // namespace whirl
