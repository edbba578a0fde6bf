// The hidden tuning panel of the menu: the opponent count and the weights of the AI mix, for
// testers. It opens only by a deliberate gesture (five taps on its corner within two seconds, or
// Ctrl+Shift+T) and closes by its cross or Escape. Its edits change the current run only; nothing
// is saved.
#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/time/Time.h"

#include <array>
#include <string_view>

namespace whirl {

class Button;
class GameObject;
class InputField;
class MenuManager;

/// The tuning panel's widgets, set with the scene; a missing one is skipped.
struct TuningWidgets {
  ObjectRef qozSettingsPanel;
  /// The corner that takes the taps: an unmarked square in the menu's bottom-left corner.
  Ref<Button> qozToggle;
  /// The panel's cross.
  Ref<Button> qozClose;
  /// The inputs: the opponent count and the weights of mix positions 0 to 3.
  Ref<InputField> qozOpponentInput;
  Ref<InputField> qozDefaultInput;
  Ref<InputField> qozAggressiveInput;
  Ref<InputField> qozAggresive2Input;
  Ref<InputField> qozjCenterInput;
};

class TuningPanel {
 public:
  /// Taps on the corner that open the panel, and the game time from the first to the last of them.
  static constexpr int tapsToOpen = 5;
  static constexpr Micros tapWindow = 2000000;

  bool Shown() const { return isQozSettingsOpen_; }
  /// A tap on the corner at game time `now`: the fifth of five within tapWindow opens the panel.
  void OnQozButtonPressed(Micros now);
  /// Ctrl+Shift+T: opens the panel, or closes it.
  void OnQozShortcut();
  /// Opens the panel with the current settings written into its inputs.
  void OpenQozSettings();
  void CloseQozSettings();
  // The edits, each from its input's text when editing ends. A text that is not a whole number
  // counts as 0; the opponent count is kept within 0..100, a weight within 0..Tovo::maxWeight.
  void ChangeOpponentsCount(std::string_view value);
  void ChangeDefaultAICount(std::string_view value);
  void ChangeAggressiveAICount(std::string_view value);
  void ChangeAggresive2Count(std::string_view value);
  void ChangeCenterCount(std::string_view value);
  /// Escape: closes the panel; false when it was not open.
  bool Back();

  TuningWidgets widgets;

 private:
  bool isQozSettingsOpen_ = false;
  /// The last taps on the corner, oldest first once `taps_` is full.
  std::array<Micros, tapsToOpen> taps_{};
  int tapCount_ = 0;
};

}  // namespace whirl
