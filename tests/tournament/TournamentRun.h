// A booted game as far as the record, the progression and the tournament go: a fresh scene with its
// device services (clock set, UTC as local time) on a temporary data folder, the record loaded
// and its start-of-run bookkeeping done, English texts, and the progression, tournament and menu
// managers, the tournament screen's widgets wired to the tournament manager.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include <date/date.h>
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/device/DateTimeText.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "store/SpinnerMarketList.h"
#include "tournament/RoundCell.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

/// A UTC instant on 2026-03-10 (hour, minute, second).
inline Clock::Utc TenthAt(int hour, int minute = 0, int second = 0) {
  using namespace std::chrono;
  return date::sys_days{date::year{2026} / 3 / 10} + hours{hour} + minutes{minute} + seconds{second};
}

inline Clock::Utc ParsedUtc(const std::string& text) {
  const auto parsed = DateTimeText::ParseUtc(text);
  EXPECT_TRUE(parsed) << text;
  return parsed ? Clock::Utc{*parsed} : Clock::Utc{};
}

/// One round cell and the widgets it shows.
struct CellWidgets {
  RoundCell* cell;
  UiImage* background;
};

class TournamentRun {
  // First, so that it outlives the scene whose record manager points at it.
  SpinnerMarketList catalogue_;

 public:
  /// Boots at `now`; `beforeBoot` may change the loaded record before the bookkeeping runs.
  template <class BeforeBoot>
  TournamentRun(Clock::Utc now, BeforeBoot&& beforeBoot)
      : catalogue_(SpinnerMarketList::Load(AppPaths::SourceAssetsDir()).list) {
    const AppPaths paths = AppPaths::Resolve(folder.path(), AppPaths::SourceAssetsDir());
    EXPECT_TRUE(paths.ok()) << paths.error();
    device = &scene.AddSystem<Device>(paths, 11u);
    device->clock.SetNow(now);
    device->clock.SetZone("Etc/UTC");

    GameObject& managers = scene.CreateObject("Managers");
    managers.SetActive(false);  // the record loads when the object wakes
    data = &managers.AddComponent<DataManager>();
    data->spinnerMarketList = &catalogue_;
    localization = &managers.AddComponent<LocalizationManager>();
    localization->forcedLang = "EN";
    progress = &managers.AddComponent<ProgressManager>();
    tournament = &managers.AddComponent<TournamentManager>();
    menu = &managers.AddComponent<MenuManager>();
    managers.SetActive(true);
    scene.Advance(0.1);  // frames for the load routine
    EXPECT_TRUE(data->GetIsDone());
    localization->Init();
    BuildScreen();

    beforeBoot(*data);
    Boot();
    menu->CoinCount(data->GetCoinCount());  // as the menu's start shows it
    progress->Init();
    tournament->Init();
  }
  explicit TournamentRun(Clock::Utc now = TenthAt(7, 30)) : TournamentRun(now, [](DataManager&) {}) {}

  /// The boot's tournament window at the clock's time.
  void Boot() {
    if (data->playerData().firstOpen)
      data->SetOpenCount();
    else
      data->SetFirstOpen();
    const Clock::Utc utc = device->clock.UtcNow();
    const Clock::Utc nineToday = date::floor<date::days>(utc) + std::chrono::hours{9};
    data->SetCurrentTournamentStartAndEndTime(DateTimeText::Format(utc), DateTimeText::Format(nineToday));
  }

  const CurrentTournamentData& current() const { return data->GetCurrentTournamentData(); }
  static bool Shown(const Component* widget) { return widget->gameObject().activeSelf(); }
  template <class T>
  static bool Shown(const Ref<T>& widget) {
    return Shown(widget.Get());
  }

  /// One tournament match as the game plays it: started from the tournament screen, evaluated,
  /// and left through the end screen.
  void PlayTournamentMatch(bool won, int kills = 0) {
    tournament->isTournamentMatch = true;
    progress->SetEndGameProgress(won ? 1 : 0, kills);
    progress->SaveProgress();
  }

  TempFolder folder;
  Scene scene;
  Device* device = nullptr;
  DataManager* data = nullptr;
  LocalizationManager* localization = nullptr;
  ProgressManager* progress = nullptr;
  TournamentManager* tournament = nullptr;
  MenuManager* menu = nullptr;
  std::array<CellWidgets, 5> cells{};
  UiImage* trophyShine = nullptr;
  CanvasGroup* rewardPopUp = nullptr;
  CanvasGroup* rateUs = nullptr;

 private:
  template <class T>
  T& Widget(const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
  }

  void BuildScreen() {
    TournamentManager& t = *tournament;
    t.tournamentEnterButton = &Widget<Button>("enter");
    t.tournamentPlayButton = &Widget<Button>("play");
    t.tournamentCollectBonusButton = &Widget<Button>("collect");
    t.tournamentNoAdsRewardButton = &Widget<Button>("second chance");
    t.buttonText = &Widget<Text>("round name");
    t.tournamentCountDownText = &Widget<Text>("menu countdown");
    t.tournamentCanvasTimerText = &Widget<Text>("screen countdown");
    t.statusText = &Widget<Text>("menu status");
    t.tournamentCanvasStatusText = &Widget<Text>("screen status");
    t.tournamentRewardText = &Widget<Text>("reward");
    t.currentIndicators = {"round_current", "round_won", "round_lost"};
    trophyShine = &Widget<UiImage>("trophy shine");
    t.trophyShine = trophyShine;
    for (CellWidgets& widgets : cells) {
      GameObject& object = scene.CreateObject("cell");
      widgets.background = &object.AddComponent<UiImage>();
      widgets.cell = &object.AddComponent<RoundCell>();
      widgets.cell->header = &scene.CreateObject("header", &object.transform()).AddComponent<Text>();
      widgets.cell->currentIndicator =
          &scene.CreateObject("indicator", &object.transform()).AddComponent<UiImage>();
      widgets.cell->blocker = &scene.CreateObject("blocker", &object.transform());
      widgets.cell->lockObject = &scene.CreateObject("lock", &object.transform());
      t.roundCells.push_back(widgets.cell);
    }
    rewardPopUp = &Widget<CanvasGroup>("reward popup");
    rewardPopUp->gameObject().SetActive(false);
    menu->Screens().popups.widgets.tournamentRewardPopUp = rewardPopUp;
    menu->Screens().popups.widgets.tournamentRewardCoinText = &Widget<Text>("reward coins");
    rateUs = &Widget<CanvasGroup>("rate us");
    rateUs->gameObject().SetActive(false);
    menu->Screens().popups.widgets.rateUsCanvas = rateUs;
  }
};

}  // namespace whirl
