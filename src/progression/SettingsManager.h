// The effective settings the game reads: the feature switches and rage values (from
// RemoteManager), the opponent count, the AI mix of the current difficulty stage, and the expanded
// lists from which a new opponent's behaviour and the arena's moving part are drawn.
#pragma once

#include <string>
#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "progression/IdMap.h"
#include "progression/SettingsTuning.h"

namespace whirl {

// The configured values are the SettingsTuning part, which the tuning file fills.
class SettingsManager : public Singleton<SettingsManager>, public IManager, public SettingsTuning {
 public:
  /// The mix of the progression's difficulty level (1 without one). The match controller's start-up
  /// calls InitWith with its own opponent count instead.
  void Init() override;
  /// `playerCount` (the controller's own opponent count) becomes `oponnentCount`, then the mix of
  /// `difficultyLevel` (the progression manager's) is loaded. Needs RemoteManager::Init to have run.
  void InitWith(int& playerCount, int difficultyLevel);

  /// Loads the AI mix of difficulty `level` (1-based) from RemoteManager's stages. A level without
  /// a stage is logged and the nearest stage is used.
  void SetCurrentDifficultyLevelSettings(int level);
  /// Copies positions 0 to 3 of the maps into the count and percentage fields (0 for a missing
  /// position) and rebuilds `percentagesList`.
  void ApplySettings();
  /// `percentagesList` = the expansion of `intDictionaryWithID`.
  void SetPercentages();
  /// `arenaPartsPercentagesList` = the expansion of RemoteManager's arena-parts weights.
  void SetArenaPartsPercentages();

  /// A mix position (0 default, 1 aggressive, 2 second aggressive, 3 centre) drawn by weight from
  /// the scene's random generator. With no positive weight there is nothing to draw: 0, and no
  /// number is drawn.
  int GetRandomAITYPE();
  /// An arena-parts outcome (0 no moving part, 1 a moving part) drawn by weight; 0 with no
  /// positive weight, as above.
  int GetRandomArenaPartsOnOff();

  /// Sets one mix weight (the tuning panel's edits) and re-applies the mix at once. It lasts until
  /// the next SetCurrentDifficultyLevelSettings.
  void SetDictionaryValueWithID(int id, int value);
  /// The mix weight of position `id`; 0 when the position was never set.
  int GetDictionaryValueWith(int id) const;
  /// `orderedDictionary` = the entries of `possibilitiesDictionaryWithID` by ascending value,
  /// equal values in key order.
  void ReOrderList();
  /// The arena-parts list is rebuilt, then the values are stored into the switches and rage fields.
  void SetRemoteParameters(bool arenaBool, bool rageBool, bool physicsBool, float rSpeed, float rForce,
                           int rageHaptic, bool nmRevive, bool jyOn);

  // From RemoteManager::Init.

  bool shrinkArena = false;
  bool rageOn = false;
  bool physicsChange = false;
  float rageSpeed = 1.0f;
  float rageForce = 1.0f;
  int rageHapticHash = 0;
  /// A revive is offered outside tournament matches too.
  bool normalModeRevive = false;
  bool joystickOn = false;

  /// The current mix weights of positions 0 to 3, and the same divided by 100.
  int defaultCount = 0;
  int aggresiveCount = 0;
  int aggresive2Count = 0;
  int centerCount = 0;
  float defaultPercentage = 0.0f;
  float aggresivePercentage = 0.0f;
  float aggresive2Percentage = 0.0f;
  float centerPercentage = 0.0f;

  /// The current stage text split at ",".
  std::vector<std::string> currentDifficultyRawList;
  /// The expanded AI mix. GetRandomAITYPE draws from the weights it was built from, with the same
  /// outcome as a uniform index into it.
  std::vector<int> percentagesList;
  /// Position -> weight / 100. Positions are never removed: a stage with fewer weights than the
  /// one before leaves the later positions at their earlier weights.
  IdMap<float> possibilitiesDictionaryWithID;
  /// The previous map by ascending value (ReOrderList).
  IdMap<float> orderedDictionary;
  /// Position -> weight.
  IdMap<int> intDictionaryWithID;
  /// The expanded arena-parts weights, drawn from as the AI mix is.
  std::vector<int> arenaPartsPercentagesList;

 private:
  /// The weights arenaPartsPercentagesList was built from, as RemoteManager had them then.
  std::vector<int> arenaPartsWeights_;
};

}  // namespace whirl
