/*
 * Passes changes of the stored fullscreen value on to a callback, and holds the latest window size
 * in memory until KeepSize saves it.
 */
#include "app/WindowSettings.h"

#include <string_view>
#include <utility>

#include "data/UserSettings.h"
#include "platform/device/Preferences.h"

namespace whirl {

WindowSettings::WindowSettings(Preferences& store, std::function<void(bool fullscreen)> setFullscreen)
    : store_(store), setFullscreen_(std::move(setFullscreen)) {
  listener_ = store_.Listen([this](std::string_view key) {
    if (key == UserSettings::fullscreenKey) setFullscreen_(store_.GetInt(key) == 1);
  });
}

// The listener captures `this`, so it must not outlive the object.
WindowSettings::~WindowSettings() { store_.StopListening(listener_); }

void WindowSettings::KeepSize() {
  // Without a resize the stored size stays.
  if (!size_) return;
  UserSettings settings = UserSettings::Load(store_);
  settings.windowWidth = size_->x;
  settings.windowHeight = size_->y;
  settings.Save(store_);  // only the values that differ from the stored ones
}

}  // namespace whirl
