// Hides its own object when it starts: for objects that are authored visible but must begin hidden.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class deactivate : public Component {  // NOLINT(readability-identifier-naming): the scene's name for it
 protected:
  void Start() override;
};

}  // namespace whirl
