// The player's settings beside the record: window, steering, language, effects and sound. They live in
// the device's settings store; a value that is missing, of the wrong kind or out of range reads as
// its default (logged once per load).
#pragma once

#include <string>

namespace whirl {

class Preferences;

struct UserSettings {
  bool fullscreen = false;
  /// Factor on a stick's reach, minSensitivity..maxSensitivity.
  float sensitivity = 1.0f;
  /// Stick travel that counts as centred, 0..maxDeadZone.
  float deadZone = 0.2f;
  /// A language table code ("DE"), or empty for the system's language.
  std::string language;
  /// No shadows (slow machines), no shake of the view and no hit-stop (a player bothered by them).
  bool reducedEffects = false;
  /// Volumes, 0 (silent) to 1: the whole mix, and the music and the effects within it.
  float masterVolume = 1.0f;
  float musicVolume = 0.7f;
  float effectsVolume = 1.0f;
  /// No sound at all, whatever the volumes.
  bool mute = false;
  /// The window's last size in screen units; 0 for the default.
  int windowWidth = 0;
  int windowHeight = 0;

  /// The store's key of `fullscreen`, which the window follows while it runs.
  static constexpr const char* fullscreenKey = "fullscreen";
  /// The store's keys of the sound settings, which the audio follows while it runs.
  static constexpr const char* masterVolumeKey = "masterVolume";
  static constexpr const char* musicVolumeKey = "musicVolume";
  static constexpr const char* effectsVolumeKey = "effectsVolume";
  static constexpr const char* muteKey = "mute";
  static constexpr float minSensitivity = 0.5f;
  static constexpr float maxSensitivity = 2.0f;
  static constexpr float maxDeadZone = 0.5f;

  static UserSettings Load(const Preferences& store);
  /// Writes every value (one write of the store per value that changed).
  void Save(Preferences& store) const;

  /// Whether the effects are heard: not muted and not at volume 0.
  bool EffectsMuted() const { return mute || effectsVolume <= 0.0f; }

  bool operator==(const UserSettings&) const = default;
};

}  // namespace whirl
