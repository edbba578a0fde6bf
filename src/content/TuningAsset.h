// The shipped tuning (assets/tuning.json), read straight into the configured values of
// RemoteManager (difficulty stages, arena-parts weights, feature switches, rage values) and of
// SettingsManager (opponent count, revive switch, whether the opponent count is read at every
// spawn).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "progression/RemoteTuning.h"
#include "progression/SettingsTuning.h"

namespace whirl {

class RemoteManager;
class SettingsManager;
struct TuningAssetResult;

class TuningAsset {
 public:
  /// The tuning file inside the shipped assets folder.
  static constexpr const char* fileName = "tuning.json";
  /// The most opponents a match may be tuned to; more would only be a typing slip.
  static constexpr int maxOpponentCount = 100;

  /// Reads `fileName` from `assetsDir`.
  static TuningAssetResult Load(const std::filesystem::path& assetsDir);
  /// Reads the tuning from its JSON text:
  ///   {"RemoteManager": {"difficultyRaw": "70,20,0,10/...", "arenaPartsRaw": "40,60",
  ///                      "arenaShrink": true, ..., "rageSpeed": 1.4, ...},
  ///    "SettingsManager": {"use": true, "useRevive": true, "oponnentCount": 9}}
  /// Every key is required and no other key is allowed, so a misspelt one cannot go unnoticed.
  /// Every weight must be a whole number from 0 to Tovo::maxWeight, and every stage and the
  /// arena-parts text need a positive weight.
  static TuningAssetResult Parse(std::string_view text);

  /// Hands both managers their configured values. Call it before RemoteManager::Init, which
  /// derives the rest from them.
  void ApplyTo(RemoteManager& remote, SettingsManager& settings) const;

  RemoteTuning remote;
  SettingsTuning settings;
};

/// The tuning, or the reason there is none.
struct TuningAssetResult {
  TuningAsset tuning;
  /// One sentence naming the file or the key and what is wrong; empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace whirl
