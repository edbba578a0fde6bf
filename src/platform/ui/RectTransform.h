// Where a widget sits inside its parent's rect: anchors (fractions of the parent rect), a pivot
// (a fraction of its own rect), an offset of the pivot from the anchor point and a size beyond
// the anchors' span, both in reference pixels. The Transform's local position adds to the offset
// (reference pixels), so moving a widget's object moves the widget. The Transform's local scale
// scales the rect about its pivot (so scale tweens "pop" widgets) and everything below it.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class Canvas;

/// The fields that place a rect in its parent (see RectTransform).
struct RectLayout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  float contentScale = 1.0f;
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  /// The pivot's offset from the anchor point (the anchors' span at the pivot), reference pixels.
  glm::vec2 anchoredPosition{0.0f};
  /// Size added to the anchors' span, reference pixels (the whole size when both anchors meet).
  glm::vec2 sizeDelta{100.0f};
  /// Scales what lies inside the rect (not the rect itself): below a full-screen rect at 0.5, the
  /// children lay out in a reference screen twice as large.
  float contentScale = 1.0f;
  /// Where the rect sits instead while its canvas lays out for a landscape window (see Canvas);
  /// unset, the fields above hold in both. Resizing the window across the square moves it at once.
  std::optional<RectLayout> landscape;

  /// Anchors to the whole parent rect with no offsets.
  void Stretch();

  /// Anchors the pivot to the parent's bottom-left corner and moves it to a screen point (pixels
  /// from the bottom-left), as a popup placed over a 3D object needs.
  void SetScreenPosition(const glm::vec2& screen);
  /// The rect on screen in pixels, through the parents up to the canvas (rotation is ignored).
  UiRect screenRect() const;
  /// Screen pixels per reference pixel for this object's children (canvas scale times scales).
  glm::vec2 unitScale() const;
  /// The canvas above (or on) this object, or nullptr.
  Canvas* canvas() const;

 private:
  struct Placement {
    UiRect rect;
    glm::vec2 unit;  // screen pixels per reference pixel inside this rect
    bool landscape;  // the canvas lays out for a landscape window
  };
  Placement Place() const;
  /// The parent's placement (the whole reference screen when there is none).
  Placement ParentPlace() const;
};

}  // namespace whirl
