/*
 * Finds a colour by walking two parents up from a control; a missing parent, grandparent or image
 * there ends in opaque white.
 */
#include "ui/DimmedColor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

namespace whirl {

glm::vec4 DimmedColor(const GameObject& control) {
  const Transform* parent = control.transform().parent();
  const Transform* background = parent ? parent->parent() : nullptr;
  if (!background) return glm::vec4(1.0f);
  const UiImage* image = background->gameObject().GetComponent<UiImage>();
  return image ? image->color : glm::vec4(1.0f);
}

}  // namespace whirl
