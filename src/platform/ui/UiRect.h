// An axis-aligned rectangle in screen pixels, origin at the bottom-left, y up (as Input reports
// the pointer), so hit tests compare pointer positions with it directly.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  /// Edges count as inside, so touching rects share their border pixel.
  bool Contains(const glm::vec2& point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  /// The overlap of two rects; empty (max <= min) when they do not meet.
  UiRect Intersect(const UiRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace whirl
