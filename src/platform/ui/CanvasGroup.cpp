/*
 * Works out the opacity and input rules for an object by combining the enabled groups on it and
 * its ancestors; nothing is cached, so a changed group counts at the next query.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace whirl {
namespace {

template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
  // The walk starts at the object's own transform and does not stop early; the callers' products
  // and logical ands do not depend on its order.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const auto& component : t->gameObject().components())
      if (const auto* group = GameObject::As<CanvasGroup>(component.get()); group && group->enabled())
        fn(*group);
}

}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
  float alpha = 1.0f;
  // Clamped before multiplying, so groups of 0.5 and 2 give 0.5 and not 1.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= std::clamp(group.alpha, 0.0f, 1.0f); });
  return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { result = result && group.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { result = result && group.blocksRaycasts; });
  return result;
}

}  // namespace whirl
