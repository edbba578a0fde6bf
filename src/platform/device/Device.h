// The device services of one run, kept with the scene so that game code reaches them from any
// component (`Device::Of(scene()).random`) and a test gets fresh ones with a fresh scene: the
// folders, the one seeded random generator, the clocks, the preference store, the browser and
// the system language, and the player's settings (a store of its own: the preference store is
// cleared at every start).
#pragma once

#include <cstdint>

#include "platform/device/AppPaths.h"
#include "platform/device/Browser.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/device/SystemLanguage.h"
#include "platform/scene/SceneSystem.h"

namespace whirl {

class Scene;

class Device : public SceneSystem {
 public:
  /// `paths` must be resolved (ok()); the preference store lives in its data folder.
  Device(AppPaths paths, std::uint32_t seed);

  /// The scene's device services; the scene must have them (the app adds them before it builds
  /// the game's scene, a test before its managers).
  static Device& Of(const Scene& scene);

  AppPaths paths;
  Random random;
  Clock clock;
  Preferences preferences;
  /// The settings screen's values (fullscreen, steering, language, effects), kept apart from the
  /// player record and from the preference store.
  Preferences settings;
  Browser browser;
  LanguageId language;
};

}  // namespace whirl
