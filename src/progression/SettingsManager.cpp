/*
 * Turns the tuning texts held by RemoteManager into the weights that random draws use. A
 * difficulty level selects one stage text, whose parts go into two maps keyed by position; the
 * named count and percentage fields and the expanded list are then rebuilt from those maps. The
 * arena-parts weights take a separate path, copied over when RemoteManager hands on its switches.
 * Both draws read the stored weights, not the expanded lists, so weights and lists have to be
 * refreshed together. RemoteManager must have split its texts before a stage can be loaded.
 */
#include "progression/SettingsManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "progression/ProgressManager.h"
#include "progression/RemoteManager.h"
#include "progression/Tovo.h"

namespace whirl {

namespace {

/// Says once per rebuild what a draw list will do that the tuning may not have meant.
template <class Weights>
void CheckDrawList(const char* what, const Weights& weights, bool empty) {
  if (empty) Log::Warn("Settings", "{} has no positive weight; its draw always gives 0", what);
  for (const int weight : weights)
    if (weight > Tovo::maxWeight)
      Log::Warn("Settings", "{}: a weight of {} counts as {}", what, weight, Tovo::maxWeight);
}

// Uses find because `at` throws on a missing key and operator[] would insert one, adding a
// position to the map merely by reading it.
template <class Value>
Value ValueAt(const IdMap<Value>& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? Value{} : found->second;
}

}  // namespace

void SettingsManager::Init() {
  int counted = 0;  // the match controller takes oponnentCount itself (InitWith)
  InitWith(counted, ProgressManager::Instance ? ProgressManager::Instance->difficultyLevel : 1);
}

void SettingsManager::InitWith(int& playerCount, int difficultyLevel) {
  playerCount = oponnentCount;
  SetCurrentDifficultyLevelSettings(difficultyLevel);
}

void SettingsManager::SetCurrentDifficultyLevelSettings(int level) {
  const RemoteManager* remote = RemoteManager::Instance;
  // Returning before anything is touched leaves the maps, fields and list of the previous mix
  // consistent with each other.
  if (!remote || remote->difficultyPercentages.empty()) {
    Log::Error("Settings", "No difficulty stages loaded; the AI mix stays as it is");
    return;
  }
  const int stages = static_cast<int>(remote->difficultyPercentages.size());
  // The empty case has already returned, so the upper bound is at least 1, as clamp requires. With
  // 7 stages, level 9 becomes 7 and reads index 6; level 0 becomes 1 and reads index 0.
  const int stageLevel = std::clamp(level, 1, stages);
  // The progression manager keeps the level in range; a damaged record may not.
  if (stageLevel != level)
    Log::Warn("Settings", "Difficulty level {} has no stage; using level {}", level, stageLevel);

  currentDifficultyRawList.clear();
  Tovo::SplitRawRemoteSettingsStringWithChar(
      ',', remote->difficultyPercentages[static_cast<std::size_t>(stageLevel - 1)], currentDifficultyRawList);
  for (std::size_t i = 0; i < currentDifficultyRawList.size(); ++i) {
    const int key = static_cast<int>(i);
    // An unreadable part still takes up its position, so later weights do not shift: "40,x,20"
    // stores 40, 0, 20 and the fractions 0.4, 0, 0.2.
    const int weight = Tovo::ParseDecimal(currentDifficultyRawList[i]).value_or(0);
    intDictionaryWithID[key] = weight;
    possibilitiesDictionaryWithID[key] = static_cast<float>(weight) / 100.0f;
  }
  ApplySettings();
}

void SettingsManager::ApplySettings() {
  defaultCount = ValueAt(intDictionaryWithID, 0);
  aggresiveCount = ValueAt(intDictionaryWithID, 1);
  aggresive2Count = ValueAt(intDictionaryWithID, 2);
  centerCount = ValueAt(intDictionaryWithID, 3);
  defaultPercentage = ValueAt(possibilitiesDictionaryWithID, 0);
  aggresivePercentage = ValueAt(possibilitiesDictionaryWithID, 1);
  aggresive2Percentage = ValueAt(possibilitiesDictionaryWithID, 2);
  centerPercentage = ValueAt(possibilitiesDictionaryWithID, 3);
  SetPercentages();
}

void SettingsManager::SetPercentages() {
  percentagesList = Tovo::SetPercentagesList(intDictionaryWithID);
  // The weights as a list (not a view of the map: clang 14 refuses that view of this map type).
  std::vector<int> weights;
  weights.reserve(intDictionaryWithID.size());
  for (const auto& [id, weight] : intDictionaryWithID) weights.push_back(weight);
  CheckDrawList("The AI mix", weights, percentagesList.empty());
}

void SettingsManager::SetArenaPartsPercentages() {
  const RemoteManager* remote = RemoteManager::Instance;
  if (!remote) {
    Log::Error("Settings", "No RemoteManager; the arena-parts draw always gives 0");
    // Both are cleared because the draw reads the weights; emptying the list alone would leave the
    // old odds in force.
    arenaPartsWeights_.clear();
    arenaPartsPercentagesList.clear();
    return;
  }
  arenaPartsWeights_ = remote->arenaPartsPercentages;
  arenaPartsPercentagesList = Tovo::SetPercentagesList(arenaPartsWeights_);
  CheckDrawList("The arena-parts draw", remote->arenaPartsPercentages, arenaPartsPercentagesList.empty());
}

int SettingsManager::GetRandomAITYPE() {
  return Tovo::GetRandomNumberWithPercentageFromZeroWithDictionary(intDictionaryWithID,
                                                                   Device::Of(scene()).random);
}

int SettingsManager::GetRandomArenaPartsOnOff() {
  return Tovo::GetRandomNumberWithPercantageFromZero(arenaPartsWeights_, Device::Of(scene()).random);
}

// Both maps are written so that the fractions keep matching the weights. An id not seen before is
// appended and, with a positive value, can be drawn too, though only positions 0 to 3 have named
// fields.
void SettingsManager::SetDictionaryValueWithID(int id, int value) {
  intDictionaryWithID[id] = value;
  possibilitiesDictionaryWithID[id] = static_cast<float>(value) / 100.0f;
  ApplySettings();
}

int SettingsManager::GetDictionaryValueWith(int id) const { return ValueAt(intDictionaryWithID, id); }

void SettingsManager::ReOrderList() {
  // Sorted in a vector of plain pairs, since the map's own entries have const keys and cannot be
  // reordered in place.
  std::vector<std::pair<int, float>> entries(possibilitiesDictionaryWithID.begin(),
                                             possibilitiesDictionaryWithID.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  // Without the clear, known keys would keep their old places, because assigning to an existing
  // key changes only its value. Fractions 0.5, 0.2, 0.2, 0.1 at positions 0 to 3 enumerate as 3,
  // 1, 2, 0.
  orderedDictionary.clear();
  for (const auto& [key, value] : entries) orderedDictionary[key] = value;
}

void SettingsManager::SetRemoteParameters(bool arenaBool, bool rageBool, bool physicsBool, float rSpeed,
                                          float rForce, int rageHaptic, bool nmRevive, bool jyOn) {
  // Takes its weights from RemoteManager's parsed list, not from the arguments, so that list must
  // be filled before this call.
  SetArenaPartsPercentages();
  shrinkArena = arenaBool;
  rageOn = rageBool;
  physicsChange = physicsBool;
  rageSpeed = rSpeed;
  rageForce = rForce;
  rageHapticHash = rageHaptic;
  normalModeRevive = nmRevive;
  joystickOn = jyOn;
}

}  // namespace whirl
