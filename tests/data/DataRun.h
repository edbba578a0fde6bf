// One run of the game as far as the player record goes: a fresh scene with its device services on
// a given data folder and the source tree's assets, a DataManager that loads when it wakes, and
// the boot's start-of-run bookkeeping. Several runs on one folder are several starts.
// `beforeLoad` may put test seams into the manager before it wakes and loads.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <date/date.h>

#include "data/DataManager.h"
#include "platform/device/DateTimeText.h"
#include "platform/device/Device.h"
#include "store/SpinnerMarketList.h"

namespace whirl {

/// 2026-03-10 07:30:00 UTC, before the day's tournament boundary.
inline Clock::Utc MorningOfTheTenth() {
  using namespace std::chrono;
  return date::sys_days{date::year{2026} / 3 / 10} + hours{7} + minutes{30};
}

/// A catalogue whose default skin is not at index 0, so that "the default's index" and "0"
/// cannot be mistaken for each other.
inline SpinnerMarketList SmallCatalogue() {
  SpinnerMarketList list;
  for (const char* id : {"sku_first", "sku_Spinner_0", "sku_b", "sku_c"})
    list.products.push_back({.storeID = id});
  return list;
}

class DataRun {
 public:
  explicit DataRun(const std::filesystem::path& dataDir, Clock::Utc now = MorningOfTheTenth(),
                   SpinnerMarketList catalogue = SpinnerMarketList::Load(AppPaths::SourceAssetsDir()).list,
                   const std::filesystem::path& assetsDir = AppPaths::SourceAssetsDir(),
                   const std::function<void(DataManager&)>& beforeLoad = {})
      : catalogue_(std::move(catalogue)) {
    device_ = &scene_.AddSystem<Device>(AppPaths::Resolve(dataDir, assetsDir), 1u);
    device_->clock.SetNow(now);
    device_->clock.SetZone("Etc/UTC");  // local days begin where the texts of the tests say
    GameObject& object = scene_.CreateObject("DataManager");
    object.SetActive(false);  // it wakes, and loads, when switched on
    data_ = &object.AddComponent<DataManager>();
    data_->spinnerMarketList = &catalogue_;
    if (beforeLoad) beforeLoad(*data_);
    object.SetActive(true);
    scene_.Advance(0.1);  // frames for the load routine
  }

  DataManager& data() { return *data_; }
  Device& device() { return *device_; }
  Scene& scene() { return scene_; }
  const SpinnerMarketList& catalogue() const { return catalogue_; }

  /// The boot sequence's bookkeeping, in its order, at the clock's time.
  void Boot() {
    if (data_->playerData().firstOpen)
      data_->SetOpenCount();
    else
      data_->SetFirstOpen();
    data_->SetLastPlayedTime(DateTimeText::Format(device_->clock.LocalNow()));
    const Clock::Utc now = device_->clock.UtcNow();
    const Clock::Utc nineToday = date::floor<date::days>(now) + std::chrono::hours{9};
    data_->SetCurrentTournamentStartAndEndTime(DateTimeText::Format(now), DateTimeText::Format(nineToday));
    data_->SetVersion("0.1.0");
  }

 private:
  SpinnerMarketList catalogue_;
  Scene scene_;
  Device* device_ = nullptr;
  DataManager* data_ = nullptr;
};

}  // namespace whirl
