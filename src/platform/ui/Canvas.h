// The root of a widget tree: it fills the screen and maps the 1080 x 1920 portrait reference
// layout onto the real window. Widgets below it are placed by their RectTransforms.
//
// Scale rules: MatchWidthOrHeight (the usual one for phone games) blends, in log space, between
// matching the width (screen.x / ref.x) and the height (screen.y / ref.y) by `matchWidthOrHeight`
// (0 = width, 1 = height, default 0.5); log space keeps a window twice as wide and half as tall at
// factor 1, where a linear blend would grow it. Expand takes the smaller of the two, so the whole
// reference layout always fits and the window's extra room goes to one axis. A window wider than
// tall uses `landscapeReference` when it is set, and widgets may have a landscape place of their
// own (RectTransform::landscape). A canvas below another canvas is a root of its own: it fills the
// screen and draws and takes the pointer in its own sort order.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class Canvas final : public Component {
 public:
  static constexpr glm::vec2 defaultReference{1080.0f, 1920.0f};

  /// The layout size the widgets are authored for, in reference pixels.
  glm::vec2 referenceResolution = defaultReference;
  /// The layout size of windows wider than tall; zero keeps `referenceResolution` for them too.
  glm::vec2 landscapeReference{0.0f};
  enum class ScreenMatch { MatchWidthOrHeight, Expand };
  ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
  /// 0 matches the width, 1 the height; values between blend (see above).
  float matchWidthOrHeight = 0.5f;
  /// Canvases draw and take the pointer in increasing order; equal orders by creation.
  int sortOrder = 0;

  /// The window size in pixels. UiEvents sets it on every canvas it knows; tests set it directly.
  glm::vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(const glm::vec2& pixels);
  /// Screen pixels per reference pixel.
  float scaleFactor() const;
  /// The window is wider than tall and the canvas has a landscape layout size.
  bool landscape() const;
  /// The whole screen.
  UiRect screenRect() const { return {{0.0f, 0.0f}, screenSize_}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 screenSize_ = defaultReference;
};

}  // namespace whirl
