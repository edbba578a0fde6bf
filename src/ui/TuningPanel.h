// The hidden tuning panel of the menu: the opponent count and the weights of the AI mix, for
// testers. Its edits change the current run only; nothing is saved.
#pragma once

#include "platform/scene/ObjectRef.h"

#include <string_view>

namespace whirl {

class Button;
class GameObject;
class InputField;
class MenuManager;

/// The tuning panel's widgets, set with the scene; a missing one is skipped.
struct TuningWidgets {
  ObjectRef qozSettingsPanel;
  /// The toggle: an unmarked square in the menu's bottom-left corner.
  Ref<Button> qozToggle;
  /// The inputs: the opponent count and the weights of mix positions 0 to 3.
  Ref<InputField> qozOpponentInput;
  Ref<InputField> qozDefaultInput;
  Ref<InputField> qozAggressiveInput;
  Ref<InputField> qozAggresive2Input;
  Ref<InputField> qozjCenterInput;
};

class TuningPanel {
 public:
  bool Shown() const { return isQozSettingsOpen_; }
  /// The toggle.
  void OnQozButtonPressed();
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
};

}  // namespace whirl
