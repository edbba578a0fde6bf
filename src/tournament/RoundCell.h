// One round indicator of the tournament screen: the round's name, a marker for the round to play,
// a won or the lost one, a blocker over rounds not being played and a lock over rounds still
// ahead. The cell's colour is that of the image on its own object.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class GameObject;
class Text;
class UiImage;

class RoundCell : public Component {
 public:
  /// Shows `label` as the cell's header.
  void Init(std::string_view label);
  /// Tints the image on the cell's object (none: nothing to tint).
  void SetColor(const glm::vec4& color);

  // Scene references, set with the scene; each is skipped when null.
  Text* header = nullptr;
  UiImage* currentIndicator = nullptr;
  GameObject* blocker = nullptr;
  GameObject* lockObject = nullptr;
};

}  // namespace whirl
