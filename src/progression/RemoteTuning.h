// RemoteManager's configured values, as the shipped tuning (assets/tuning.json) holds them: one
// text of difficulty stages, one text of arena-parts weights, the feature switches and the rage
// values. The content layer reads the file straight into them.
#pragma once

#include <string>

namespace whirl {

struct RemoteTuning {
  /// Difficulty stages separated by "/", one per level from 1; each a ","-separated list of
  /// AI-mix weights (positions 0 default, 1 aggressive, 2 second aggressive, 3 centre).
  std::string difficultyRaw;
  /// ","-separated weights of the arena-parts draw: weight i is the weight of outcome i.
  std::string arenaPartsRaw;
  bool arenaShrink = false;
  bool rageOn = false;
  bool physicsChange = false;
  /// Multiplier of a spinner's speed while it rages.
  float rageSpeed = 1.0f;
  /// Multiplier of a raging spinner's knock-back.
  float rageForce = 1.0f;
  /// Passed on; nothing in the game reads it.
  int rageHapticHash = 0;
  bool normalModeReviveOn = false;
  bool joystickOn = false;
};

}  // namespace whirl
