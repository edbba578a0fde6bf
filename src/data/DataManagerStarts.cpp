// The start-of-run bookkeeping: the first start of an install, every later start, the day change
// and the tournament window.
#include <string>

#include "common/SaturatingAdd.h"
#include "data/DataManager.h"
#include "data/SkinCatalogue.h"
#include "platform/device/DateTimeText.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

constexpr const char* tag = "Data";

// Flooring to the day and adding one gives a midnight strictly later than the input: 14:30 on 3
// May and 00:00 on 3 May both give 00:00 on 4 May.
date::local_seconds NextMidnight(date::local_seconds time) {
  return date::floor<date::days>(time) + date::days{1};
}

}  // namespace

// Without a catalogue the size is 0, so every index counts as outside it; SetOpenCount relies on
// this to reach the catalogue pointer only when there is one.
int DataManager::CatalogueSize() const { return spinnerMarketList ? spinnerMarketList->SkinCount() : 0; }

int DataManager::DefaultSkinIndex() const {
  if (!spinnerMarketList) {
    Log::Warn(tag, "No skin catalogue was given; skin 0 stands for the default skin");
    return 0;
  }
  if (const auto index = spinnerMarketList->IndexOf(SkinCatalogue::defaultStoreID)) return *index;
  Log::Warn(tag, "The skin catalogue has no \"{}\"; skin 0 stands for it", SkinCatalogue::defaultStoreID);
  return 0;
}

void DataManager::SetFirstOpen() {
  playerData_.openCount = SaturatingAdd(playerData_.openCount, 1);
  const int index = DefaultSkinIndex();
  AddUnlockedSpinnerIdToList(SkinCatalogue::defaultStoreID);
  SetSkinID(index);
  playerData_.firstOpen = true;
  // The flag is set after the setters above have run, so it needs a save of its own.
  Save();
}

void DataManager::SetOpenCount() {
  playerData_.openCount = SaturatingAdd(playerData_.openCount, 1);

  int index = playerData_.skinID < 0 ? 0 : playerData_.skinID;
  // With an empty catalogue even index 0 lands here; the default index then comes back as 0 and
  // the id lookup below is skipped.
  if (index >= CatalogueSize()) index = DefaultSkinIndex();
  playerData_.skinID = index;  // a stored index outside the catalogue is corrected here

  std::string id;
  if (index < CatalogueSize()) id = spinnerMarketList->StoreIdAt(index);
  if (id.empty()) id = SkinCatalogue::defaultStoreID;
  Log::Info(tag, "Check SKu : " + id);

  if (!IsUnlocked(id)) {
    Log::Info(tag, "************ Spinner is not unlocked ************");
    std::optional<int> latest;
    // New unlocks are appended, so the last id is the latest one. If the catalogue no longer has
    // it, the lookup gives nothing and the default skin is taken.
    if (spinnerMarketList && !playerData_.unlockedSpinnersIDs.empty())
      latest = spinnerMarketList->IndexOf(playerData_.unlockedSpinnersIDs.back());
    const int replacement = latest ? *latest : DefaultSkinIndex();
    Log::Info(tag, "====> New Spinner ID : " + std::to_string(replacement) + " <====");
    SetSkinID(replacement);
  }
  // Writes the raised count and any corrected index even when the skin was unlocked and no setter
  // ran.
  Save();
}

void DataManager::SetLastPlayedTime(std::string_view time) {
  const auto given = DateTimeText::ParseLocal(time);
  if (!time.empty() && !given)
    Log::Warn(tag, "The start time given is not a date-time; the clock's time is used");
  const date::local_seconds now =
      given ? *given : std::chrono::floor<std::chrono::seconds>(Device::Of(scene()).clock.LocalNow());
  auto storedNextDay = DateTimeText::ParseLocal(playerData_.nextDay);
  // The comparison is strict because a start at exactly 00:00 has its next midnight a full day
  // ahead, which is valid. At 10:00 on 3 May, a stored 00:00 on 4 May is 14 hours ahead and stays;
  // 00:00 on 10 May is dropped.
  if (storedNextDay && *storedNextDay - now > date::days{1}) {
    // Only a clock once set ahead puts it there: waiting for it would hold back every day's bonus
    // until then. Tomorrow comes at the next midnight, as after any other day.
    Log::Warn(tag, "The next day {} is more than a day ahead of this start; moving it back",
              playerData_.nextDay);
    storedNextDay.reset();
  }
  // A freshly computed boundary is later than now, so a start with no usable stored day returns
  // below without beginning a new day.
  const date::local_seconds boundary = storedNextDay ? *storedNextDay : NextMidnight(now);

  // Filled here only when empty, and otherwise replaced only on a day change, so it holds the
  // start that began the current day rather than the latest start.
  if (playerData_.lastPlayedTime.empty()) Store(playerData_.lastPlayedTime, DateTimeText::Format(now));
  if (!storedNextDay) Store(playerData_.nextDay, DateTimeText::Format(boundary));
  if (now < boundary) return;  // the same day

  newDayBegan = true;
  // After several days away the next day is the midnight after this start, not one per day missed.
  CheckLastPlayedTime(DateTimeText::Format(now));
  Store(playerData_.lastPlayedTime, DateTimeText::Format(now));
}

void DataManager::CheckLastPlayedTime(std::string_view time) {
  const auto given = DateTimeText::ParseLocal(time);
  const date::local_seconds from =
      given ? *given : std::chrono::floor<std::chrono::seconds>(Device::Of(scene()).clock.LocalNow());
  Store(playerData_.nextDay, DateTimeText::Format(NextMidnight(from)));
}

std::optional<date::sys_seconds> DataManager::GetCurrentTournamentEndTime() const {
  return DateTimeText::ParseUtc(playerData_.tournamentData.current.endTime);
}

// Fields left unset in the change keep their values, and the window's start and end are not
// touched. One save covers the whole change, even an empty one.
void DataManager::SetTournamentData(const TournamentDataChange& change) {
  TournamentData& t = playerData_.tournamentData;
  if (change.participated) t.participated = *change.participated;
  if (change.win) t.win = *change.win;
  if (change.lose) t.lose = *change.lose;
  if (change.currentPlayed) t.current.played = *change.currentPlayed;
  if (change.currentHasSecondChance) t.current.hasSecondChance = *change.currentHasSecondChance;
  if (change.currentRound) t.current.round = *change.currentRound;
  if (change.currentParticipated) t.current.participated = *change.currentParticipated;
  if (change.currentEnded) t.current.ended = *change.currentEnded;
  if (change.currentBonusCollected) t.current.bonusCollected = *change.currentBonusCollected;
  Save();
}

void DataManager::SetCurrentTournamentData(const CurrentTournamentData& current) {
  Store(playerData_.tournamentData.current, current);
}

void DataManager::SetCurrentTournamentStartAndEndTime(std::string_view now, std::string_view utc) {
  const auto nowTime = DateTimeText::ParseUtc(now);
  const auto endCandidate = DateTimeText::ParseUtc(utc);
  if (!nowTime || !endCandidate) {
    Log::Warn(tag, "Tournament window not set: the times given are not date-times");
    return;
  }
  CurrentTournamentData& current = playerData_.tournamentData.current;
  // With `utc` at 09:00 on 3 May, an empty record gets 09:00 on 2 May to 09:00 on 3 May. Start and
  // end are checked separately, so a stored one is kept while the other is filled in.
  if (current.startTime.empty())
    Store(current.startTime, DateTimeText::Format(*endCandidate - date::days{1}));
  if (current.endTime.empty()) Store(current.endTime, DateTimeText::Format(*endCandidate));
  // Read back from the record, so an end stored on an earlier day decides, not today's `utc`. A
  // window filled in just above can be over already: at 10:00 on 3 May it is replaced at once by
  // one running from then to 09:00 on 4 May.
  const auto storedEnd = GetCurrentTournamentEndTime();
  if (storedEnd && *nowTime >= *storedEnd) CreateNewTournamentData(now, *storedEnd);
}

void DataManager::CreateNewTournamentData(std::string_view now, date::sys_seconds end) {
  CurrentTournamentData& current = playerData_.tournamentData.current;
  current.startTime = now;
  // One day after the old end, not after now: a long absence rolls over one day at a time.
  current.endTime = DateTimeText::Format(end + date::days{1});
  current.round = 4;
  current.played = current.participated = current.ended = current.bonusCollected = false;
  current.hasSecondChance = true;
  // One save at the end puts the new window and the reset progress on disk together.
  Save();
}

}  // namespace whirl
