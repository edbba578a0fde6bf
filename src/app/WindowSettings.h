// Keeps the window and the player's settings in step while the game runs in one: the settings
// screen's fullscreen switch reaches the window as soon as the store takes it, and the size the
// player leaves the window at is written once, as the run ends, when it differs from the stored one
// (a drag makes a resize event every frame or so, and each write of the file waits for the disk).
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace whirl {

class Preferences;

class WindowSettings {
 public:
  /// Listens to `store` (the device's settings) until it goes; `setFullscreen` switches the window.
  WindowSettings(Preferences& store, std::function<void(bool fullscreen)> setFullscreen);
  ~WindowSettings();
  WindowSettings(const WindowSettings&) = delete;
  WindowSettings& operator=(const WindowSettings&) = delete;

  /// The window's new size in screen units, after a resize while it is a window (a fullscreen
  /// size is the display's, not one to come back to).
  void Resized(glm::ivec2 size) { size_ = size; }
  /// Writes the last size the window was resized to, when it is not the stored one.
  void KeepSize();

 private:
  Preferences& store_;
  std::function<void(bool)> setFullscreen_;
  std::optional<glm::ivec2> size_;
  int listener_ = 0;
};

}  // namespace whirl
