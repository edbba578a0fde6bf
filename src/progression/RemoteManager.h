// The raw tuning values as shipped with the game (its RemoteTuning part, which the tuning file
// fills): one text of difficulty stages, one text of arena-parts weights, the feature switches and
// the rage values. At boot Init splits the texts into lists and hands the switches to
// SettingsManager, which the rest of the game reads.
#pragma once

#include <string>
#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "progression/RemoteTuning.h"

namespace whirl {

class RemoteManager : public Singleton<RemoteManager>, public IManager, public RemoteTuning {
 public:
  /// Fills the derived lists from the configured texts, then configures SettingsManager's
  /// arena-parts list and switches. Called once at boot, before the progression manager starts;
  /// needs a SettingsManager in the scene.
  void Init() override;

  // Derived by Init.

  /// One stage text per difficulty level (index = level - 1), padded to every level with the last.
  std::vector<std::string> difficultyPercentages;
  /// The parsed arena-parts weights (0 where a part is not a number).
  std::vector<int> arenaPartsPercentages;
  /// The last stage text of difficultyRaw.
  std::string difficultyDefault;
};

}  // namespace whirl
