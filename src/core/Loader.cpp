#include "core/Loader.h"

#include <chrono>

#include <date/date.h>

#include "common/GameScreens.h"
#include "core/GameManager.h"
#include "core/SocialInitHandler.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/device/DateTimeText.h"
#include "platform/device/Device.h"
#include "platform/device/VersionInfo.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "progression/ProgressManager.h"
#include "progression/RemoteManager.h"

namespace whirl {

Routine Loader::Boot() {
  LocalizationManager::Get().Init();
  if (socialInit) socialInit->Init();
  if (GameScreens::current) GameScreens::current->OpenLoader();
  scene().time().targetFrameRate = 60;
  applicationVersion = std::string(VersionInfo::Text());
  co_await Wait(0.25);

  while (!DataManager::Instance || !DataManager::Instance->GetIsDone()) {
    Log::Info("Boot", "Waiting....! Data Manager is loading");
    co_await NextFrame();
  }
  co_await Wait(0.65);

  DataManager& data = *DataManager::Instance;
  if (data.playerData().firstOpen) {
    Log::Info("Boot", "Returning User");
    data.SetOpenCount();
  } else {
    Log::Info("Boot", "New User");
    data.SetFirstOpen();
  }
  const Clock& clock = Device::Of(scene()).clock;
  data.SetLastPlayedTime(DateTimeText::Format(clock.LocalNow()));
  const auto utcNow = clock.UtcNow();
  const auto nineToday = date::floor<date::days>(utcNow) + std::chrono::hours(9);
  data.SetCurrentTournamentStartAndEndTime(
      DateTimeText::Format(utcNow),
      DateTimeText::Format(std::chrono::time_point_cast<std::chrono::microseconds>(nineToday)));
  data.SetVersion(applicationVersion);
  co_await Wait(0.65);

  co_await Wait(0.35);

  RemoteManager::Get().Init();
  ProgressManager::Get().Init();
  co_await Wait(0.45);

  co_await Wait(0.2);

  GameManager::Get().Init();
}

}  // namespace whirl
