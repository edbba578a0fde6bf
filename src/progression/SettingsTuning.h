// SettingsManager's configured values, as the shipped tuning (assets/tuning.json) holds them: the
// opponent count and the switches that say how it and the revive are used. The content layer
// reads the file straight into them.
#pragma once

namespace whirl {

struct SettingsTuning {
  /// When true the spawner takes `oponnentCount` at every spawn, so tuning-panel edits apply.
  bool use = false;
  /// Whether a revive after death exists at all.
  bool useRevive = false;
  /// Configured opponents per match; the tuning panel writes it too.
  int oponnentCount = 0;
};

}  // namespace whirl
