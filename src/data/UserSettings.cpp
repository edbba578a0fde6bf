/*
 * Reads the player's settings out of a Preferences store and writes back the ones that changed.
 * Load checks what it reads and swaps an unusable value for a default, an empty language or a
 * window of 0 by 0. Save runs Load again to learn what the store holds, so the two must agree on
 * the key and the kind of value of each field.
 */
#include "data/UserSettings.h"

#include <cmath>

#include "platform/device/Preferences.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

constexpr const char* tag = "Settings";

/// `value` when it lies in [low, high], else `fallback` with a line naming `key`.
float InRange(const char* key, float value, float low, float high, float fallback) {
  // The limits themselves are accepted: a sensitivity of 2.0 stays, while 2.1, an infinity or a
  // NaN gives way to the fallback.
  if (std::isfinite(value) && value >= low && value <= high) return value;
  Log::Warn(tag, "Setting \"{}\" = {} is outside {}..{}; using {}", key, value, low, high, fallback);
  return fallback;
}

// Flags are kept as the integers 0 and 1, so a stored 2 is logged and read as the fallback instead
// of counting as true.
bool Flag(const Preferences& store, const char* key, bool fallback) {
  const int value = store.GetInt(key, fallback ? 1 : 0);
  if (value == 0 || value == 1) return value == 1;
  Log::Warn(tag, "Setting \"{}\" = {} is not 0 or 1; using {}", key, value, fallback ? 1 : 0);
  return fallback;
}

// Empty passes because it stands for the system's language. Otherwise it takes two capital
// letters: "DE" passes, "de" and "DEU" do not.
bool LanguageCode(const std::string& code) {
  if (code.empty()) return true;
  if (code.size() != 2) return false;
  for (const char c : code)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

}  // namespace

UserSettings UserSettings::Load(const Preferences& store) {
  const UserSettings defaults;
  UserSettings s;
  s.fullscreen = Flag(store, fullscreenKey, defaults.fullscreen);
  s.sensitivity = InRange("sensitivity", store.GetFloat("sensitivity", defaults.sensitivity), minSensitivity,
                          maxSensitivity, defaults.sensitivity);
  s.deadZone = InRange("deadZone", store.GetFloat("deadZone", defaults.deadZone), 0.0f, maxDeadZone,
                       defaults.deadZone);
  s.language = store.GetString("language");
  if (!LanguageCode(s.language)) {
    Log::Warn(tag, "Setting \"language\" = \"{}\" is not a table code; using the system's language",
              s.language);
    s.language.clear();
  }
  s.reducedEffects = Flag(store, "reducedEffects", defaults.reducedEffects);
  s.masterVolume = InRange(masterVolumeKey, store.GetFloat(masterVolumeKey, defaults.masterVolume), 0.0f,
                           1.0f, defaults.masterVolume);
  s.musicVolume = InRange(musicVolumeKey, store.GetFloat(musicVolumeKey, defaults.musicVolume), 0.0f, 1.0f,
                          defaults.musicVolume);
  s.effectsVolume = InRange(effectsVolumeKey, store.GetFloat(effectsVolumeKey, defaults.effectsVolume), 0.0f,
                            1.0f, defaults.effectsVolume);
  s.mute = Flag(store, muteKey, defaults.mute);
  // Both sides are read before either is judged, since one bad side drops the pair: 1280 by 150
  // becomes 0 by 0.
  s.windowWidth = store.GetInt("windowWidth", 0);
  s.windowHeight = store.GetInt("windowHeight", 0);
  // A size the window system could not have given is forgotten rather than trusted.
  if (s.windowWidth < 200 || s.windowHeight < 200 || s.windowWidth > 16384 || s.windowHeight > 16384)
    s.windowWidth = s.windowHeight = 0;
  return s;
}

void UserSettings::Save(Preferences& store) const {
  // A field equal to what Load returns is not written, so saving unchanged settings makes no
  // write. A stored value that fails its check is logged again here.
  const UserSettings stored = Load(store);
  if (stored.fullscreen != fullscreen) store.SetInt(fullscreenKey, fullscreen ? 1 : 0);
  if (stored.sensitivity != sensitivity) store.SetFloat("sensitivity", sensitivity);
  if (stored.deadZone != deadZone) store.SetFloat("deadZone", deadZone);
  if (stored.language != language) store.SetString("language", language);
  if (stored.reducedEffects != reducedEffects) store.SetInt("reducedEffects", reducedEffects ? 1 : 0);
  if (stored.masterVolume != masterVolume) store.SetFloat(masterVolumeKey, masterVolume);
  if (stored.musicVolume != musicVolume) store.SetFloat(musicVolumeKey, musicVolume);
  if (stored.effectsVolume != effectsVolume) store.SetFloat(effectsVolumeKey, effectsVolume);
  if (stored.mute != mute) store.SetInt(muteKey, mute ? 1 : 0);
  if (stored.windowWidth != windowWidth) store.SetInt("windowWidth", windowWidth);
  if (stored.windowHeight != windowHeight) store.SetInt("windowHeight", windowHeight);
}

}  // namespace whirl
