#include "ui/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "data/UserSettings.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

UserSettings Stored(Scene& scene) { return UserSettings::Load(Device::Of(scene).settings); }

void Store(Scene& scene, const UserSettings& settings) { settings.Save(Device::Of(scene).settings); }

const std::string& OnOff(bool on) { return LocalizationManager::Localized(on ? "on" : "off"); }

/// The language's own name, so that a player who cannot read the current one finds theirs.
std::string LanguageName(const std::string& code) {
  static const std::pair<const char*, const char*> names[] = {
      {"EN", "English"},  {"DE", "Deutsch"},   {"ES", "Español"}, {"FR", "Français"},
      {"IT", "Italiano"}, {"PT", "Português"}, {"RU", "Русский"}, {"TR", "Türkçe"}};
  if (code.empty()) return LocalizationManager::Localized("system_language");
  for (const auto& [table, name] : names)
    if (code == table) return name;
  return code;
}

/// A stick's value with two decimals, in the language's decimal mark.
std::string Hundredths(float value) { return NumberText::Decimal(std::lround(value * 100.0f), 2).str(); }

std::string Percent(float volume) { return fmt::format("{}%", std::lround(volume * 100.0f)); }

float Step(float value, int step, float by, float low, float high) {
  // Whole steps from the low end, so that repeated presses never drift off the grid.
  const float steps = std::round((value - low) / by) + static_cast<float>(step);
  return std::clamp(low + steps * by, low, high);
}

}  // namespace

const std::vector<std::string>& SettingsScreen::SettingsLanguages() {
  static const std::vector<std::string> codes{"", "EN", "DE", "ES", "FR", "IT", "PT", "RU", "TR"};
  return codes;
}

void SettingsScreen::ShowSettings(const UserSettings& settings) {
  SetText(widgets.settingsFullscreenText, OnOff(settings.fullscreen));
  SetText(widgets.settingsMasterVolumeText, Percent(settings.masterVolume));
  SetText(widgets.settingsMusicVolumeText, Percent(settings.musicVolume));
  SetText(widgets.settingsEffectsVolumeText, Percent(settings.effectsVolume));
  SetText(widgets.settingsMuteText, OnOff(settings.mute));
  SetText(widgets.settingsVibrationText,
          OnOff(DataManager::Instance && DataManager::Instance->GetVibrateOn()));
  SetText(widgets.settingsSensitivityText, Hundredths(settings.sensitivity));
  SetText(widgets.settingsDeadZoneText, Hundredths(settings.deadZone));
  SetText(widgets.settingsLanguageText, LanguageName(settings.language));
  SetText(widgets.settingsEffectsText, OnOff(settings.reducedEffects));
}

void SettingsScreen::OpenSettingsPanel() {
  ShowSettings(Stored(menu_.scene()));
  OpenCanvas(widgets.settingsCanvas);
  FocusOn(widgets.settingsFullscreen);  // the first row
}

void SettingsScreen::CloseSettingsPanel() {
  const bool wasOpen = IsOpen(widgets.settingsCanvas);
  CloseCanvas(widgets.settingsCanvas);
  if (wasOpen) FocusOn(widgets.settingsOpen);
}

void SettingsScreen::OnSettingsFullscreen() {
  UserSettings settings = Stored(menu_.scene());
  settings.fullscreen = !settings.fullscreen;
  Store(menu_.scene(), settings);
  ShowSettings(settings);
}

void SettingsScreen::OnSettingsVolume(float UserSettings::*volume, int step) {
  UserSettings settings = Stored(menu_.scene());
  settings.*volume = Step(settings.*volume, step, 0.1f, 0.0f, 1.0f);
  Store(menu_.scene(), settings);
  ShowSettings(settings);
  ApplySettings();
}

void SettingsScreen::OnSettingsMasterVolume(int step) { OnSettingsVolume(&UserSettings::masterVolume, step); }
void SettingsScreen::OnSettingsMusicVolume(int step) { OnSettingsVolume(&UserSettings::musicVolume, step); }
void SettingsScreen::OnSettingsEffectsVolume(int step) {
  OnSettingsVolume(&UserSettings::effectsVolume, step);
}

void SettingsScreen::OnSettingsSwitch(bool UserSettings::*flag) {
  UserSettings settings = Stored(menu_.scene());
  settings.*flag = !(settings.*flag);
  Store(menu_.scene(), settings);
  ShowSettings(settings);
  ApplySettings();
}

void SettingsScreen::OnSettingsMute() { OnSettingsSwitch(&UserSettings::mute); }

void SettingsScreen::OnSettingsVibration() {
  menu_.OnVibratebuttonPressed();
  ShowSettings(Stored(menu_.scene()));
}

void SettingsScreen::OnSettingsSensitivity(int step) {
  UserSettings settings = Stored(menu_.scene());
  settings.sensitivity =
      Step(settings.sensitivity, step, 0.25f, UserSettings::minSensitivity, UserSettings::maxSensitivity);
  Store(menu_.scene(), settings);
  ShowSettings(settings);
  ApplySettings();
}

void SettingsScreen::OnSettingsDeadZone(int step) {
  UserSettings settings = Stored(menu_.scene());
  settings.deadZone = Step(settings.deadZone, step, 0.05f, 0.0f, UserSettings::maxDeadZone);
  Store(menu_.scene(), settings);
  ShowSettings(settings);
  ApplySettings();
}

void SettingsScreen::OnSettingsLanguage(int step) {
  UserSettings settings = Stored(menu_.scene());
  const std::vector<std::string>& codes = SettingsLanguages();
  const auto found = std::find(codes.begin(), codes.end(), settings.language);
  const int at = found == codes.end() ? 0 : static_cast<int>(found - codes.begin());
  const int count = static_cast<int>(codes.size());
  settings.language = codes[static_cast<std::size_t>(((at + step) % count + count) % count)];
  Store(menu_.scene(), settings);
  if (LocalizationManager* localization = LocalizationManager::Instance) {
    // The choice wins over a language forced at start; none means the system's again.
    localization->forcedLang = settings.language;
    localization->Init();
  }
  // Texts made from the table when shown: the skin display and the store's cells.
  menu_.ShowStorePanel(menu_.Screens().store.CurrentIndex());
  menu_.SetSkinsStore();
  menu_.RefreshTableTexts();
  ShowSettings(settings);
}

void SettingsScreen::OnSettingsReducedEffects() { OnSettingsSwitch(&UserSettings::reducedEffects); }

void SettingsScreen::ApplySettings() {
  Scene& scene = menu_.scene();
  const UserSettings settings = Stored(scene);
  if (Input* input = scene.GetSystem<Input>()) {
    input->sensitivity = settings.sensitivity;
    input->deadZone = settings.deadZone;
  }
  // No shake of the view and no hold of the picture for a player who asked for fewer effects.
  RenderWorld::Of(scene).motionEffects = !settings.reducedEffects;
  if (GameManager* game = GameManager::Instance) {
    game->reducedEffects = settings.reducedEffects;
    // The menu's shadows follow at once; a match sets its own at its start.
    if (game->gameState == GameState::inMenu)
      RenderWorld::Of(scene).shadowDistance = settings.reducedEffects ? 0.0f : game->menuShadowDistance;
  }
  // The record's own switch for the effects follows, so an older record catches up at start; left
  // as it is, it costs no save.
  if (DataManager* data = DataManager::Instance; data && data->GetMuteSFX() != settings.EffectsMuted())
    data->SetMuteSFX(settings.EffectsMuted());
}

bool SettingsScreen::Back() {
  if (!IsOpen(widgets.settingsCanvas)) return false;
  CloseSettingsPanel();
  return true;
}

}  // namespace whirl
