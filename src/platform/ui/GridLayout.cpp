/*
 * Numbers the children by a running count of those placed, so a skipped child leaves no hole, and
 * sizes the object's own height from the same count.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

void GridLayout::Arrange() {
  const int across = std::max(columns, 1);
  int placed = 0;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.destroyPending()) continue;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    const int row = placed / across, column = placed % across;
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = cellSize;
    // With three columns, cells 200 wide and spacing 20, the columns sit at -220, 0 and 220.
    rect->anchoredPosition = {
        (static_cast<float>(column) - static_cast<float>(across - 1) * 0.5f) * (cellSize.x + spacing.x),
        -padding - static_cast<float>(row) * (cellSize.y + spacing.y)};
    ++placed;
  }
  if (RectTransform* own = gameObject().GetComponent<RectTransform>()) {
    // Rounds up: four children in three columns give (4 + 2) / 3 = 2 rows; no children give 0.
    const int rows = (placed + across - 1) / across;
    own->sizeDelta.y = 2.0f * padding + static_cast<float>(rows) * cellSize.y +
                       static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
  }
}

}  // namespace whirl
