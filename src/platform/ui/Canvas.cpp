/*
 * Derives a canvas's layout scale from the window size, which UiEvents supplies while the canvas
 * is enabled and registered with it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/UiEvents.h"

namespace whirl {

// At least one pixel a side, so a 0 x 0 window cannot put a zero into log2.
void Canvas::SetScreenSize(const glm::vec2& pixels) { screenSize_ = glm::max(pixels, glm::vec2(1.0f)); }

bool Canvas::landscape() const {
  return screenSize_.x > screenSize_.y && landscapeReference.x > 0.0f && landscapeReference.y > 0.0f;
}

float Canvas::scaleFactor() const {
  const glm::vec2 ref = glm::max(landscape() ? landscapeReference : referenceResolution, glm::vec2(1.0f));
  if (screenMatch == ScreenMatch::Expand) return std::min(screenSize_.x / ref.x, screenSize_.y / ref.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenSize_.x / ref.x), logHeight = std::log2(screenSize_.y / ref.y);
  // 2160 x 1920 on a 1080 x 1920 reference: logs 1 and 0, match 0.5, factor 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::OnEnable() {
  // A scene without UiEvents is allowed; the canvas then keeps its last size.
  if (UiEvents* events = scene().GetSystem<UiEvents>()) events->Register(*this);
}

void Canvas::OnDisable() {
  if (UiEvents* events = scene().GetSystem<UiEvents>()) events->Unregister(*this);
}

}  // namespace whirl
