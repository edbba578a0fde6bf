// The settings screen: a card of rows, each a label and its value with the controls that change
// it (a switch for the on/off rows, steps down and up for the others), and a close cross.
#include <string>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// The card's rows, in reference pixels from its inner fill. A label has the left part of its row;
// the controls the right part, the same width for a switch and for a stepper.
constexpr int rowCount = 10;
constexpr float firstRow = -190.0f;  // from the card's top, under the title
constexpr float rowPitch = 128.0f;
constexpr float rowHeight = 100.0f;
constexpr float edge = 40.0f;  // at the sides and the bottom
constexpr float labelWidth = 440.0f;
constexpr float gap = 30.0f;  // between a label and its controls
constexpr float controlsWidth = 430.0f;
constexpr float stepSize = 100.0f;
constexpr float cardFrame = 10.0f;  // the border UiBuilder::Card draws around its fill
constexpr glm::vec2 cardSize{
    2.0f * (cardFrame + edge) + labelWidth + gap + controlsWidth,
    2.0f * cardFrame - firstRow + static_cast<float>(rowCount - 1) * rowPitch + rowHeight + edge};

struct Row {
  UiBuilder& ui;
  Transform& card;
  float y;

  /// The row's label on the left, localized from `id`.
  void Label(const char* name, const char* english, const char* id) const {
    Text& label = ui.Label(std::string(name) + "Label", card,
                           Place::At({0.0f, 1.0f}, {edge, y}, {labelWidth, rowHeight}), english, 44.0f);
    label.horizontal = HorizontalAlign::Left;
    ui.Localize(label, id);
  }
  /// A switch: one button whose caption is the value.
  Text* Switch(const char* name, const glm::vec4& colour, Ref<Button>& out) const {
    ButtonParts parts =
        ui.MakeButton(name, card, Place::At({1.0f, 1.0f}, {-edge, y}, {controlsWidth, rowHeight}), colour);
    out = parts.button;
    return &ui.ShadowedLabel("Value", *parts.content, Place::Fill(), "Off", 44.0f);
  }
  /// A value between a step down and a step up, marked `less` and `more`.
  Text* Stepper(const char* name, Ref<Button>& down, Ref<Button>& up, const char* less = "\xE2\x80\x93",
                const char* more = "+") const {
    const auto step = [&](const char* suffix, const char* mark, float x) {
      ButtonParts parts =
          ui.MakeButton(std::string(name) + suffix, card,
                        Place::At({1.0f, 1.0f}, {x, y}, {stepSize, stepSize}), style::blue, "circle");
      ui.Label("Mark", *parts.content, Place::Fill(), mark, 56.0f);
      return parts.button;
    };
    // By default U+2013, an en dash, as the minus.
    down = step("Down", less, -edge - controlsWidth + stepSize);
    up = step("Up", more, -edge);
    Text& value =
        ui.Label(std::string(name) + "Value", card,
                 Place::At({1.0f, 1.0f}, {-edge - stepSize, y}, {controlsWidth - 2.0f * stepSize, rowHeight}),
                 "1.00", 40.0f);
    value.wrap = false;
    return &value;
  }
};

}  // namespace

void BuildSettingsScreen(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  SettingsWidgets& widgets = build.screens.settings.widgets;
  Popup popup = MakePopup(ui, build.root, "Settings", cardSize, "Settings", "settings");
  widgets.settingsCanvas = popup.screen;
  Transform& card = *popup.inner;
  const auto row = [&](int i) { return Row{ui, card, firstRow - rowPitch * static_cast<float>(i)}; };

  row(0).Label("Fullscreen", "Fullscreen", "fullscreen");
  widgets.settingsFullscreenText =
      row(0).Switch("SettingsFullscreenButton", style::purple, widgets.settingsFullscreen);
  row(1).Label("MasterVolume", "Master volume", "master_volume");
  widgets.settingsMasterVolumeText = row(1).Stepper("SettingsMasterVolume", widgets.settingsMasterVolumeDown,
                                                    widgets.settingsMasterVolumeUp);
  row(2).Label("MusicVolume", "Music", "music_volume");
  widgets.settingsMusicVolumeText =
      row(2).Stepper("SettingsMusicVolume", widgets.settingsMusicVolumeDown, widgets.settingsMusicVolumeUp);
  row(3).Label("EffectsVolume", "Effects", "effects_volume");
  widgets.settingsEffectsVolumeText = row(3).Stepper(
      "SettingsEffectsVolume", widgets.settingsEffectsVolumeDown, widgets.settingsEffectsVolumeUp);
  row(4).Label("Mute", "Mute", "mute");
  widgets.settingsMuteText = row(4).Switch("SettingsMuteButton", style::pink, widgets.settingsMute);
  row(5).Label("Vibration", "Vibration", "vibration");
  widgets.settingsVibrationText =
      row(5).Switch("SettingsVibrationButton", style::orange, widgets.settingsVibration);
  row(6).Label("Sensitivity", "Sensitivity", "sensitivity");
  widgets.settingsSensitivityText =
      row(6).Stepper("SettingsSensitivity", widgets.settingsSensitivityDown, widgets.settingsSensitivityUp);
  row(7).Label("DeadZone", "Dead zone", "dead_zone");
  widgets.settingsDeadZoneText =
      row(7).Stepper("SettingsDeadZone", widgets.settingsDeadZoneDown, widgets.settingsDeadZoneUp);
  row(8).Label("Language", "Language", "language");
  widgets.settingsLanguageText = row(8).Stepper("SettingsLanguage", widgets.settingsLanguagePrevious,
                                                widgets.settingsLanguageNext, "\xE2\x80\xB9",
                                                "\xE2\x80\xBA");  // U+2039 and U+203A, single angle quotes
  row(9).Label("Effects", "Reduced effects", "reduced_effects");
  widgets.settingsEffectsText = row(9).Switch("SettingsEffectsButton", style::green, widgets.settingsEffects);

  ButtonParts close =
      ui.MakeButton("SettingsCloseButton", card, Place::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {120.0f, 120.0f}),
                    style::pink, "circle");
  ui.Label("Cross", *close.content, Place::Fill(), "\xC3\x97", 84.0f);  // U+00D7, the multiplication sign
  widgets.settingsClose = close.button;
}

}  // namespace whirl
