// Settings that hold for a whole subtree of widgets: an opacity that multiplies down the tree
// (popups fade it), whether its widgets take input, and whether they stop the pointer at all.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class GameObject;

class CanvasGroup final : public Component {
 public:
  /// 0 (invisible) to 1; multiplies with every group above.
  float alpha = 1.0f;
  /// False greys out nothing but makes every button and input below ignore the pointer; they
  /// still block it from reaching widgets behind them.
  bool interactable = true;
  /// False lets the pointer pass through the whole subtree to what lies behind.
  bool blocksRaycasts = true;

  /// The product of every enabled group's alpha from `object` up to the root.
  static float AlphaOf(const GameObject& object);
  /// True unless an enabled group on `object` or above is not interactable.
  static bool InteractableOf(const GameObject& object);
  /// True unless an enabled group on `object` or above lets the pointer through.
  static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace whirl
