/*
 * Opens a hidden panel on a quick run of taps or a shortcut and writes its edits straight into
 * SettingsManager. Both ways in end in OpenQozSettings, which fills the inputs from the current
 * settings and clears the tap count. Each edit turns text into a clamped number first, and does
 * nothing without a SettingsManager.
 */
#include "ui/TuningPanel.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "ui/CanvasSwitch.h"

namespace whirl {

namespace {

/// More opponents than this would only stall the spawner; a typing slip should not.
constexpr int maxOpponents = 100;

/// A tuning input's text as a count within [0, most]; not a whole number counts as 0.
int CountFromText(std::string_view text, int most) {
  // With a limit of 100, "12" gives 12, "250" gives 100, and "abc" or "-5" gives 0.
  return std::clamp(Tovo::ParseDecimal(text).value_or(0), 0, most);
}

// Writes the clamped weight twice, to the setting's own field and to the dictionary under `id`, so
// that the two agree. The callers pair each field with its id, 0 to 3.
void SetWeight(int& field, int id, std::string_view text) {
  field = CountFromText(text, Tovo::maxWeight);
  if (SettingsManager* settings = SettingsManager::Instance) settings->SetDictionaryValueWithID(id, field);
}

void Show(InputField* input, int value) {
  if (input) input->SetText(std::to_string(value));
}

}  // namespace

void TuningPanel::OnQozButtonPressed(Micros now) {
  if (isQozSettingsOpen_) return;
  // The last taps, oldest first: a stray tap or two on the corner never opens it.
  if (tapCount_ < tapsToOpen) {
    ++tapCount_;
  } else {
    // Drops the oldest tap and moves the others one place down, which frees the last slot for
    // `now`.
    std::copy(taps_.begin() + 1, taps_.end(), taps_.begin());
  }
  taps_[static_cast<std::size_t>(tapCount_ - 1)] = now;
  // Measures from the oldest kept tap to this one. Taps at 0, 1.0, 1.2, 1.4 and 2.1 seconds span
  // 2.1 and do not open it; a sixth at 2.3 spans 1.3 from the second tap and does.
  if (tapCount_ == tapsToOpen && now - taps_.front() <= tapWindow) OpenQozSettings();
}

void TuningPanel::OnQozShortcut() {
  if (isQozSettingsOpen_)
    CloseQozSettings();
  else
    OpenQozSettings();
}

void TuningPanel::OpenQozSettings() {
  SetActive(widgets.qozSettingsPanel, true);
  isQozSettingsOpen_ = true;
  // After closing, five new taps are needed; the old times no longer count.
  tapCount_ = 0;
  FocusOn(widgets.qozClose);
  const SettingsManager* settings = SettingsManager::Instance;
  if (!settings) return;
  Show(widgets.qozOpponentInput.Get(), settings->oponnentCount);
  Show(widgets.qozAggressiveInput.Get(), settings->aggresiveCount);
  Show(widgets.qozDefaultInput.Get(), settings->defaultCount);
  Show(widgets.qozAggresive2Input.Get(), settings->aggresive2Count);
  Show(widgets.qozjCenterInput.Get(), settings->centerCount);
}

void TuningPanel::CloseQozSettings() {
  isQozSettingsOpen_ = false;
  SetActive(widgets.qozSettingsPanel, false);
}

void TuningPanel::ChangeOpponentsCount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance)
    settings->oponnentCount = CountFromText(value, maxOpponents);
}

void TuningPanel::ChangeDefaultAICount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->defaultCount, 0, value);
}

void TuningPanel::ChangeAggressiveAICount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->aggresiveCount, 1, value);
}

void TuningPanel::ChangeAggresive2Count(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->aggresive2Count, 2, value);
}

void TuningPanel::ChangeCenterCount(std::string_view value) {
  if (SettingsManager* settings = SettingsManager::Instance) SetWeight(settings->centerCount, 3, value);
}

bool TuningPanel::Back() {
  if (!isQozSettingsOpen_) return false;
  CloseQozSettings();
  return true;
}

}  // namespace whirl
