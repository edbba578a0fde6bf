// The point the player's drive passes on its way into the spinner's physics step, so that a replay
// can write down what the player steered and later steer the same way. Without a tap the drive
// goes through as it is.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/SceneSystem.h"

namespace whirl {

class PlayerDrive : public SceneSystem {
 public:
  /// What the player's spinner drives with in one fixed step.
  struct Drive {
    /// A drag (or the keys, or a stick) steers it.
    bool touching = false;
    /// The drag's end less its start, on the arena's plane: what the speed rules read.
    glm::vec2 drag{0.0f};
  };

  /// Called at every fixed step in play in which the player's spinner takes its drive, before it
  /// is used; it may read or replace it. Set and cleared by a replay's recorder or player.
  std::function<void(Drive&)> tap;

  void Pass(Drive& drive) const {
    if (tap) tap(drive);
  }
};

}  // namespace whirl
