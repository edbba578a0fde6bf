#include "platform/device/Device.h"

#include <cassert>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

Device::Device(AppPaths resolved, std::uint32_t seed)
    : paths(std::move(resolved)),
      random(seed),
      preferences(paths.dataDir() / Preferences::fileName),
      settings(paths.configDir().empty() ? std::filesystem::path() : paths.configDir() / "settings.json",
               true),
      language(SystemLanguage::Detect()) {}

Device& Device::Of(const Scene& scene) {
  Device* device = scene.GetSystem<Device>();
  assert(device && "the scene was built without its device services");
  if (!device) {
    // A scene is built with its device first; anything else is a wiring mistake of the build.
    Log::Error("Device", "The scene was built without its device services");
    std::abort();
  }
  return *device;
}

}  // namespace whirl
