// Keeps a name label from turning with the spinning body it hangs on: it holds the rotation its
// parent had when the label became active.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class NameHolderBillboard : public Component {
 public:
  bool m_UseRelativeRotation = true;
  /// The parent's local rotation when the label became active.
  glm::quat m_RelativeRotation{1.0f, 0.0f, 0.0f, 0.0f};

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  /// Only the picture shows the name's turn: false in a headless run.
  bool shown_ = true;
};

}  // namespace whirl
