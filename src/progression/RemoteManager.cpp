#include "progression/RemoteManager.h"

#include "platform/log/Log.h"
#include "progression/DifficultyLevels.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"

namespace whirl {

void RemoteManager::Init() {
  Tovo::SplitRawRemoteSettingsStringWithChar('/', difficultyRaw, difficultyPercentages);
  difficultyDefault = difficultyPercentages.back();  // a split always gives at least one part
  // A text with fewer stages than levels plays its last stage on the higher levels.
  while (difficultyPercentages.size() < static_cast<std::size_t>(difficultyLevelCount))
    difficultyPercentages.push_back(difficultyDefault);

  arenaPartsPercentages.clear();
  std::vector<std::string> parts;
  Tovo::SplitRawRemoteSettingsStringWithChar(',', arenaPartsRaw, parts);
  for (const std::string& part : parts) arenaPartsPercentages.push_back(Tovo::ParseDecimal(part).value_or(0));

  SettingsManager* settings = SettingsManager::Instance;
  if (!settings) {
    Log::Error("Tuning", "No SettingsManager to configure; the game keeps its built-in settings");
    return;
  }
  settings->SetRemoteParameters(arenaShrink, rageOn, physicsChange, rageSpeed, rageForce, rageHapticHash,
                                normalModeReviveOn, joystickOn);
}

}  // namespace whirl
