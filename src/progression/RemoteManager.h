// The raw tuning values as shipped with the game: one text of difficulty stages, one text of
// arena-parts weights, the feature switches and the rage values. At boot Init splits the texts
// into lists and hands the switches to SettingsManager, which the rest of the game reads.
#pragma once

#include <string>
#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"

namespace whirl {

class RemoteManager : public Singleton<RemoteManager>, public IManager {
 public:
  /// Fills the derived lists from the configured texts, then configures SettingsManager's
  /// arena-parts list and switches. Called once at boot, before the progression manager starts;
  /// needs a SettingsManager in the scene.
  void Init() override;

  // Configured (assets/tuning.json, through the content layer).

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

  // Derived by Init.

  /// One stage text per difficulty level (index = level - 1), padded to every level with the last.
  std::vector<std::string> difficultyPercentages;
  /// The parsed arena-parts weights (0 where a part is not a number).
  std::vector<int> arenaPartsPercentages;
  /// The last stage text of difficultyRaw.
  std::string difficultyDefault;
};

}  // namespace whirl
