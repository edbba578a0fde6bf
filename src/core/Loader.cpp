/*
 * Runs the start-up as one coroutine that suspends between stages, so frames keep being drawn
 * while it works. Boot marks its own steps through Finish, which turns the set of finished steps
 * into a share for the loading screen. The sounds step is marked from Update instead, because it
 * can complete during any of Boot's waits.
 */
#include "core/Loader.h"

#include <chrono>

#include <date/date.h>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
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

void Loader::Finish(BootStep step) {
  // A set bit stays set, so finishing a step twice does not advance the bar. With three of the six
  // steps finished it shows 0.5.
  finished_.set(static_cast<std::size_t>(step));
  const float done = static_cast<float>(finished_.count()) / static_cast<float>(finished_.size());
  if (GameScreens::current) GameScreens::current->LoaderProgress(done);
}

void Loader::Update() {
  // The Finished check keeps this from reporting progress again on every later frame.
  if (!Finished(BootStep::sounds) && GameSounds::Made()) Finish(BootStep::sounds);
}

Routine Loader::Boot() {
  LocalizationManager::Get().Init();
  if (socialInit) socialInit->Init();
  if (GameScreens::current) GameScreens::current->OpenLoader();
  // The scene was built before this first frame, which is the loading screen's first.
  Finish(BootStep::scene);
  Finish(BootStep::languages);
  scene().time().targetFrameRate = 60;
  applicationVersion = std::string(VersionInfo::Text());
  co_await Wait(0.25);

  // There is no time limit: the boot stays here until the record is done, since everything below
  // reads or writes it.
  while (!DataManager::Instance || !DataManager::Instance->GetIsDone()) {
    Log::Info("Boot", "Waiting....! Data Manager is loading");
    co_await NextFrame();
  }
  Finish(BootStep::record);
  co_await Wait(0.65);

  DataManager& data = *DataManager::Instance;
  // A set flag takes the returning branch; a clear one marks a new player.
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
  // Flooring to days gives midnight UTC, so this is 09:00 UTC of the current day: still ahead at
  // 07:30, already past at 15:00.
  const auto nineToday = date::floor<date::days>(utcNow) + std::chrono::hours(9);
  data.SetCurrentTournamentStartAndEndTime(
      DateTimeText::Format(utcNow),
      DateTimeText::Format(std::chrono::time_point_cast<std::chrono::microseconds>(nineToday)));
  data.SetVersion(applicationVersion);
  Finish(BootStep::recordUpdated);
  co_await Wait(0.65);

  co_await Wait(0.35);

  RemoteManager::Get().Init();
  ProgressManager::Get().Init();
  Finish(BootStep::progression);
  co_await Wait(0.45);

  // The menu opens with its music, and only once its bar has been seen full; both are long
  // done by now unless the machine is very slow.
  while (!GameSounds::Made()) co_await NextFrame();
  co_await Wait(0.2);
  while (GameScreens::current && !GameScreens::current->LoaderFull()) co_await NextFrame();

  GameManager::Get().Init();
}

}  // namespace whirl
