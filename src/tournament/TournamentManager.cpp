#include "tournament/TournamentManager.h"

#include <chrono>
#include <iterator>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "platform/device/DateTimeText.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {

namespace {

constexpr const char* tag = "Tournament";
constexpr date::days oneDay{1};

void Show(Component* widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

// Equal text is left alone, so the per-frame countdown touches a text only when its content
// changes.
void SetText(Text* text, std::string_view value) {
  if (text && text->text != value) text->text.assign(value);
}

// The ids run from the Final back to the first round because the index counts the rounds left. The
// result is a reference, so the fallback has to be static.
const std::string& RoundLabel(int index) {
  static constexpr const char* ids[] = {"final", "semi_final", "quarter_final", "round_two", "round_one"};
  static const std::string none = "N/A";
  return index >= 0 && index < 5 ? LocalizationManager::Localized(ids[index]) : none;
}

/// The last daily boundary at or before `now`.
date::sys_seconds LastBoundary(Clock::Utc now) {
  // At 08:00 UTC today's 09:00 is still ahead, so yesterday's is returned; at exactly 09:00 it is
  // today's.
  const auto today = date::floor<date::days>(now) + TournamentManager::dailyBoundary;
  return today <= now ? date::sys_seconds{today} : date::sys_seconds{today - oneDay};
}

}  // namespace

Clock::Utc TournamentManager::UtcNow() const { return Device::Of(scene()).clock.UtcNow(); }

void TournamentManager::Init() {
  DataManager* data = DataManager::Instance;
  if (!data) {
    Log::Warn(tag, "No player record: the tournament stays closed");
    return;
  }
  current = &data->GetCurrentTournamentData();
  participatedCount = data->GetTournamentData().participated;

  ShowButtons();

  currentUTCTick = UtcNow();
  if (const auto end = data->GetCurrentTournamentEndTime()) {
    endTimeTick = *end;
  } else {
    // An end that cannot be read has passed: the countdown rolls over at once, and the new
    // tournament ends at the next boundary.
    Log::Warn(tag, "The tournament's end \"{}\" is not a date-time; starting a new tournament",
              Log::Printable(current->endTime, 40));
    endTimeTick = LastBoundary(currentUTCTick);
  }

  if (current->round >= 0 && current->round <= 4) round = static_cast<Round>(4 - current->round);
  ShowTableTexts();
  // A roll-over in progress lets the countdown run again itself, once it has finished.
  if (!rollOverRunning_) check = TournamentCheck::update;
}

void TournamentManager::ShowTableTexts() {
  // From the smallest bonus up: the list is in order.
  if (tournamentRewardText)
    tournamentRewardText->text = LocalizationManager::Localized("reward") + ": <color=yellow>" +
                                 NumberText::Whole(possibleCoinsArrray.front()).str() + " +</color>";
  ShowRoundCells();
}

void TournamentManager::ShowButtons() {
  const bool p = current->played, s = current->hasSecondChance, e = current->ended,
             b = current->bonusCollected;
  Show(tournamentCanvasStatusText.Get(), (p && !b) || (b && !e && !s) || (p && e && b));
  Show(tournamentPlayButton.Get(), !p && !e);
  Show(tournamentNoAdsRewardButton.Get(), p && s && !e);
  Show(tournamentCollectBonusButton.Get(), e && !b);
}

void TournamentManager::ShowRoundCells() {
  // Indices into currentIndicators; none hides the marker.
  enum Mark : int { none = -1, toPlay = 0, won = 1, lost = 2 };
  const int r = current->round;
  // A won Final ends the run with every round won; a loss ends it on the round being played.
  const bool champion = current->ended, out = current->played && !champion;
  for (int i = static_cast<int>(roundCells.size()) - 1; i >= 0; --i) {
    RoundCell* cell = roundCells[static_cast<std::size_t>(i)].Get();
    if (!cell) continue;
    const std::string& label = RoundLabel(i);
    cell->Init(label);
    if (i == r) SetText(buttonText.Get(), label);
    Mark mark = won;
    bool lit = false;  // not under the blocker
    const glm::vec4* colour = &defaultColor;
    if (champion && i == 0) {
      lit = true;
      colour = &championColor;
    } else if (!champion && i < r) {
      mark = none;
    } else if (!champion && i == r) {
      mark = out ? lost : toPlay;
      lit = !out;
      if (!out) colour = &currentColor;
    }
    ShowMark(*cell, mark);
    if (cell->blocker) cell->blocker->SetActive(!lit);
    if (cell->lockObject) cell->lockObject->SetActive(mark == none);
    cell->SetColor(*colour);
  }
  if (trophyShine) trophyShine->gameObject().SetActive(champion);
}

void TournamentManager::ShowMark(RoundCell& cell, int mark) const {
  UiImage* image = cell.currentIndicator;
  if (!image) return;
  const bool named = mark >= 0 && mark < static_cast<int>(currentIndicators.size());
  image->gameObject().SetActive(named);
  if (named) image->sprite = currentIndicators[static_cast<std::size_t>(mark)];
}

void TournamentManager::Update() {
  if (check != TournamentCheck::update) return;
  const Clock::Utc now = UtcNow();
  if (now >= endTimeTick) {
    _h = _m = _s = 0;
    StartRoutine(ChangeEndTime());  // its first step stops this countdown
    return;
  }
  // An end normally lies at most one day ahead, so a larger gap means that the clock was set back.
  if (endTimeTick - now > oneDay) PullEndBack(now);
  ShowCountdown(now);
}

void TournamentManager::ShowCountdown(Clock::Utc now) {
  const auto left = date::floor<std::chrono::seconds>(endTimeTick - now);
  const date::hh_mm_ss<std::chrono::seconds> parts{left};
  _h = static_cast<int>(parts.hours().count());
  _m = static_cast<int>(parts.minutes().count());
  _s = static_cast<int>(parts.seconds().count());
  // In a match none of its texts shows: nothing to write.
  const auto shown = [](const auto& text) { return text && text->gameObject().activeInHierarchy(); };
  if (!shown(tournamentCountDownText) && !shown(tournamentCanvasTimerText) && !shown(statusText) &&
      !shown(tournamentCanvasStatusText))
    return;
  // Rewritten in place: a steady countdown allocates nothing.
  display.clear();
  fmt::format_to(std::back_inserter(display), "{:02}:{:02}:{:02}", _h, _m, _s);

  SetText(tournamentCountDownText.Get(), display);
  SetText(tournamentCanvasTimerText.Get(),
          current->played ? LocalizationManager::Localized("ended") : display);
  if (tournamentCanvasStatusText && tournamentCanvasStatusText->gameObject().activeSelf()) {
    statusLine_ = LocalizationManager::Localized("next_tournamanet_in");
    statusLine_ += " : ";
    statusLine_ += display;
    SetText(tournamentCanvasStatusText.Get(), statusLine_);
  }
  const bool ends = current->hasSecondChance && !current->ended;
  SetText(statusText.Get(), LocalizationManager::Localized(ends ? "ends" : "next"));
}

void TournamentManager::PullEndBack(Clock::Utc now) {
  // No roll-over: the clock went back, not forward, so the day's progress is kept and only the
  // end moves back by whole days to within a day of now.
  const auto ahead = endTimeTick - now;
  // Rounding up before taking one day off leaves more than zero and at most 24 h. An end 50 h
  // ahead gives 3 - 1 = 2 days back, leaving 2 h; 48 h gives 1 day back, leaving 24 h, which
  // Update no longer treats as too far.
  const date::days back = date::ceil<date::days>(ahead) - oneDay;
  Log::Warn(tag, "The clock is {} days before the tournament's end; moving the end back", back.count());
  endTimeTick -= back;
  if (DataManager* data = DataManager::Instance) {
    // `current` is read-only here, so the new end goes into a copy that is stored through the
    // DataManager.
    CurrentTournamentData moved = *current;
    moved.endTime = DateTimeText::Format(endTimeTick);
    data->SetCurrentTournamentData(moved);
  }
}

date::sys_seconds TournamentManager::RollOverBase(Clock::Utc now) const {
  // Whole days keep the end's time of day. An end 3 days 5 h past is returned unchanged, while one
  // 10 days 5 h past moves on by 10 days and is then 5 h past.
  const auto behind = date::floor<date::days>(now - endTimeTick);
  if (behind.count() < catchUpDays) return endTimeTick;
  return endTimeTick + behind;
}

Routine TournamentManager::ChangeEndTime() {
  rollOverRunning_ = true;
  if (tournamentEnterButton) tournamentEnterButton->interactable = false;
  check = TournamentCheck::wait;
  SetText(tournamentCountDownText.Get(), LocalizationManager::Localized("waiting"));
  co_await Wait(0.5);

  if (DataManager* data = DataManager::Instance) {
    const Clock::Utc now = UtcNow();
    data->CreateNewTournamentData(DateTimeText::Format(now), RollOverBase(now));
  }
  co_await Wait(0.5);

  Init();
  co_await Wait(0.5);

  rollOverRunning_ = false;
  check = TournamentCheck::update;
  if (tournamentEnterButton) tournamentEnterButton->interactable = true;
}

void TournamentManager::OnDisable() {
  // Without this test, a deactivation before the first Init would start the countdown with an end
  // that was never set.
  if (!rollOverRunning_) return;
  // Its routine is stopped with the object: the next activation counts down (and rolls over)
  // afresh.
  rollOverRunning_ = false;
  check = TournamentCheck::update;
  if (tournamentEnterButton) tournamentEnterButton->interactable = true;
}

}  // namespace whirl
