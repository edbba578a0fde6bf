// A scene as the boot leaves it for the tuning: device services with a seeded generator, and a
// RemoteManager and a SettingsManager on one object.
#pragma once

#include <cstdint>
#include <string>

#include "../platform/files/TempFolder.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "progression/RemoteManager.h"
#include "progression/SettingsManager.h"

namespace whirl {

class TuningRun {
 public:
  explicit TuningRun(std::uint32_t seed = 7u) {
    const AppPaths paths = AppPaths::Resolve(folder.path() / "data", AppPaths::SourceAssetsDir());
    EXPECT_TRUE(paths.ok()) << paths.error();
    device = &scene.AddSystem<Device>(paths, seed);
    GameObject& managers = scene.CreateObject("managers");
    remote = &managers.AddComponent<RemoteManager>();
    settings = &managers.AddComponent<SettingsManager>();
  }

  /// RemoteManager::Init over these texts.
  void Init(std::string difficultyRaw, std::string arenaPartsRaw = "1") {
    remote->difficultyRaw = std::move(difficultyRaw);
    remote->arenaPartsRaw = std::move(arenaPartsRaw);
    remote->Init();
  }

  TempFolder folder;
  Scene scene;
  Device* device = nullptr;
  RemoteManager* remote = nullptr;
  SettingsManager* settings = nullptr;
};

}  // namespace whirl
