// Clears the device's key-value preference store when it starts. The game keeps nothing there
// (the player's record is its own save file), so this only sweeps out what older builds left.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class removeprefabs : public Component {  // NOLINT(readability-identifier-naming): the scene's name for it
 protected:
  void Start() override;
};

}  // namespace whirl
