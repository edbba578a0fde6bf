// The settings screen: fullscreen, the volumes and mute, vibration, the stick's sensitivity and dead
// zone, the language and reduced effects. Every change is stored at once in the settings store
// (vibration in the record, as the menu's own switch keeps it) and takes effect at once.
#pragma once

#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace whirl {

class Button;
class CanvasGroup;
class MenuManager;
class Text;
struct UserSettings;

/// The settings screen's widgets, set with the scene; a missing one is skipped.
struct SettingsWidgets {
  Ref<CanvasGroup> settingsCanvas;
  /// The value shown on each row.
  Ref<Text> settingsFullscreenText;
  Ref<Text> settingsMasterVolumeText;
  Ref<Text> settingsMusicVolumeText;
  Ref<Text> settingsEffectsVolumeText;
  Ref<Text> settingsMuteText;
  Ref<Text> settingsVibrationText;
  Ref<Text> settingsSensitivityText;
  Ref<Text> settingsDeadZoneText;
  Ref<Text> settingsLanguageText;
  Ref<Text> settingsEffectsText;
  /// The menu's gear that opens the screen, and the screen's own buttons: its toggles, the steps
  /// down and up of its values, its close cross.
  Ref<Button> settingsOpen;
  Ref<Button> settingsClose;
  Ref<Button> settingsFullscreen;
  Ref<Button> settingsMasterVolumeDown;
  Ref<Button> settingsMasterVolumeUp;
  Ref<Button> settingsMusicVolumeDown;
  Ref<Button> settingsMusicVolumeUp;
  Ref<Button> settingsEffectsVolumeDown;
  Ref<Button> settingsEffectsVolumeUp;
  Ref<Button> settingsMute;
  Ref<Button> settingsVibration;
  Ref<Button> settingsSensitivityDown;
  Ref<Button> settingsSensitivityUp;
  Ref<Button> settingsDeadZoneDown;
  Ref<Button> settingsDeadZoneUp;
  Ref<Button> settingsLanguagePrevious;
  Ref<Button> settingsLanguageNext;
  Ref<Button> settingsEffects;
};

class SettingsScreen {
 public:
  explicit SettingsScreen(MenuManager& menu) : menu_(menu) {}

  /// Opens the settings screen with the stored values.
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void OnSettingsFullscreen();
  /// One tenth up (+1) or down (-1) of a volume, held within 0..1.
  void OnSettingsMasterVolume(int step);
  void OnSettingsMusicVolume(int step);
  void OnSettingsEffectsVolume(int step);
  void OnSettingsMute();
  /// The vibration switch of the record, as the menu's own button keeps it.
  void OnSettingsVibration();
  /// One step up (+1) or down (-1) of the steering's sensitivity or dead zone, or through the
  /// languages (the system's first, then every shipped table).
  void OnSettingsSensitivity(int step);
  void OnSettingsDeadZone(int step);
  void OnSettingsLanguage(int step);
  void OnSettingsReducedEffects();
  /// Hands the stored settings to what uses them during play: the steering's stick, with reduced
  /// effects no shadows, and the record's muteSFX whether the effects are heard. At every menu Init
  /// and after each change of those.
  void ApplySettings();
  /// The language choices in order: "" (the system's) and the shipped table codes.
  static const std::vector<std::string>& SettingsLanguages();
  /// Escape: closes the screen; false when it was not open.
  bool Back();

  SettingsWidgets widgets;

 private:
  /// Shows `settings` on the rows.
  void ShowSettings(const UserSettings& settings);
  /// A change of a volume or a switch of the store: stored, shown and applied.
  void OnSettingsVolume(float UserSettings::*volume, int step);
  void OnSettingsSwitch(bool UserSettings::*flag);

  MenuManager& menu_;
};

}  // namespace whirl
