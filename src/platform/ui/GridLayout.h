// Lays its children out in rows of equal cells from its top down, centred across, and makes its
// own rect as tall as the rows (for the content of a ScrollRect). Children being destroyed and
// inactive ones take no place.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class GridLayout : public Component {
 public:
  /// Reference pixels.
  glm::vec2 cellSize{200.0f};
  glm::vec2 spacing{20.0f};
  /// Space above the first row and below the last.
  float padding = 20.0f;
  int columns = 3;

  /// Places the children now (it also runs every frame, after the frame's changes).
  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }
};

}  // namespace whirl
