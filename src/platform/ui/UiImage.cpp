/*
 * Works out what a picture widget shows and where. ResolveSprite picks the source, pictureRect
 * fits it into the screen rect, and FilledRect cuts that result down to the filled part. The
 * mutable members cache the resolved sprite, which lets these const methods fill them.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/SpriteLibrary.h"

namespace whirl {

const Sprite* UiImage::ResolveSprite() const {
  if (texture) {
    // Rewrapped only when the texture changes; the pointer handed out always refers to this one
    // member.
    if (own_.texture != texture) own_ = Sprite{texture->name, texture, glm::vec4(0.0f)};
    return &own_;
  }
  if (sprite.empty()) return nullptr;
  // The library's sprites never move, so the lookup (and its string key) happens once per name.
  if (named_ && namedFor_ == sprite) return named_;
  const SpriteLibrary* library = scene().GetSystem<SpriteLibrary>();
  if (!library) return nullptr;
  named_ = &library->Get(sprite);
  namedFor_ = sprite;
  return named_;
}

UiRect UiImage::pictureRect() const {
  const UiRect rect = screenRect();
  const Sprite* picture = preserveAspect ? ResolveSprite() : nullptr;
  if (!picture || !picture->texture) return rect;
  const float aspect =
      static_cast<float>(picture->texture->width()) / static_cast<float>(picture->texture->height());
  const glm::vec2 size = rect.size();
  glm::vec2 fitted = size;
  // A square picture in a 200 by 100 rect has aspect 1, so the width shrinks to 100 and the height
  // stays.
  if (size.x > size.y * aspect)
    fitted.x = size.y * aspect;
  else
    fitted.y = size.x / aspect;
  const glm::vec2 low = rect.center() - fitted * 0.5f;
  return {low, low + fitted};
}

UiRect UiImage::FilledRect(glm::vec2& uvMin, glm::vec2& uvMax) const {
  UiRect rect = pictureRect();
  uvMin = glm::vec2(0.0f);
  uvMax = glm::vec2(1.0f);
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : fillMethod == FillMethod::Vertical ? 1 : -1;
  if (axis < 0) return rect;
  const float span = rect.max[axis] - rect.min[axis];
  // Rect and texture coordinates shrink together, so the picture is cropped, not squeezed: amount
  // 0.25 from the end shows u from 0.75 to 1.
  if (fillFromEnd) {
    rect.min[axis] = rect.max[axis] - span * amount;
    uvMin[axis] = 1.0f - amount;
  } else {
    rect.max[axis] = rect.min[axis] + span * amount;
    uvMax[axis] = amount;
  }
  return rect;
}

}  // namespace whirl
