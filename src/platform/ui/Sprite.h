// A named picture for UiImages: an RGBA texture made in code and, for panels and button
// backgrounds, the border (texture pixels) that stays unstretched when drawn 9-sliced.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace whirl {

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  /// Left, bottom, right, top border in texture pixels; all 0 means stretch the whole picture.
  glm::vec4 border{0.0f};

  bool sliced() const { return border != glm::vec4(0.0f); }
};

}  // namespace whirl
