// A picture on a widget: a sprite from the SpriteLibrary (by name) or a texture of its own,
// tinted by its colour, optionally filled only in part (progress bars, radial timers) or kept
// at the picture's aspect inside its rect.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace whirl {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class UiImage : public Graphic {
 public:
  /// The SpriteLibrary name; empty with no texture draws a plain rect of `color`.
  std::string sprite;
  /// Drawn instead of the named sprite when set (a picture made by the game).
  std::shared_ptr<const Texture> texture;
  FillMethod fillMethod = FillMethod::None;
  /// 0 to 1. Horizontal fills from the left, vertical from the bottom, radial clockwise from the
  /// top; `fillFromEnd` starts from the right, top, or turns counter-clockwise.
  float fillAmount = 1.0f;
  bool fillFromEnd = false;
  /// Fits the picture's aspect inside the rect (centred) instead of stretching it.
  bool preserveAspect = false;
  /// Names over the 3D picture (TextLabel) that would show through it are left out, so that a
  /// see-through counter reads over a crowd.
  bool hidesWorldLabels = false;

  /// The sprite to draw: the own texture, the named one, or nullptr for a plain rect.
  /// Unknown names give the library's placeholder.
  const Sprite* ResolveSprite() const;
  /// The rect the picture covers before filling: the whole rect, or the aspect-fitted part.
  UiRect pictureRect() const;
  /// For horizontal and vertical fills, the part of `pictureRect` that shows (with the matching
  /// texture coordinates in `uvMin`, `uvMax`); the whole picture for other methods.
  UiRect FilledRect(glm::vec2& uvMin, glm::vec2& uvMax) const;

 private:
  mutable Sprite own_;                     // wraps `texture` so both paths hand out a Sprite
  mutable const Sprite* named_ = nullptr;  // the library's sprite of `namedFor_`, looked up once
  mutable std::string namedFor_;
};

}  // namespace whirl
