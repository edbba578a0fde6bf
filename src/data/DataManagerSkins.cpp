// The unlocked-skin list and the per-skin entries of the record.
#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

// Keeps two separate collections in the record: the ordered list of unlocked skin ids, and the
// per-skin entries found by store id. Unlocking a skin does not touch its entry, and clearing an
// entry's locked flag does not add the id to the list. Changes are made in memory first and then
// saved whole.
constexpr const char* tag = "Data";

}  // namespace

bool DataManager::IsUnlocked(std::string_view id) const {
  const auto& list = playerData_.unlockedSpinnersIDs;
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The check keeps ids unique here, and appending keeps the newest unlock last, which SetOpenCount
// relies on when it picks a replacement skin.
void DataManager::AddUnlockedSpinnerIdToList(std::string_view id) {
  if (IsUnlocked(id)) return;
  playerData_.unlockedSpinnersIDs.emplace_back(id);
  Save();
}

void DataManager::SetAllUnlockedSpinners(std::vector<std::string> list) {
  Store(playerData_.unlockedSpinnersIDs, std::move(list));
}

std::string DataManager::GetUnlockedSpinnerAtIndex(int index) const {
  const auto& list = playerData_.unlockedSpinnersIDs;
  // The sign is tested before the cast, since -1 would turn into a huge unsigned number. With an
  // empty list every index is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    Log::Warn(tag, "No unlocked skin at index {} of {}", index, list.size());
    return {};
  }
  return list[static_cast<std::size_t>(index)];
}

void DataManager::RemoveUnlockedSpinnerAtIndex(int index) {
  auto& list = playerData_.unlockedSpinnersIDs;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    Log::Warn(tag, "No unlocked skin at index {} of {} to remove", index, list.size());
    return;
  }
  // Later ids move down one place: removing index 1 from a, b, c leaves c at index 1.
  list.erase(list.begin() + index);
  Save();
}

void DataManager::DeleteUnlockedSpinnerFromList(std::string_view id) {
  auto& list = playerData_.unlockedSpinnersIDs;
  if (const auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
  Save();
}

// The pointer leads into the vector itself, so writes through it change the record. Appending an
// entry may move the storage and invalidate it.
SpinnerData* DataManager::FindEntry(std::string_view storeID) {
  for (SpinnerData& entry : playerData_.spinnerDatas)
    if (entry.StoreID == storeID) return &entry;
  return nullptr;
}

const SpinnerData* DataManager::FindEntry(std::string_view storeID) const {
  // The cast only reuses the search above, which modifies nothing; the result becomes
  // pointer-to-const again on return.
  return const_cast<DataManager*>(this)->FindEntry(storeID);
}

void DataManager::SetSpinnerSKUData(std::string_view storeID) {
  if (!FindEntry(storeID)) playerData_.spinnerDatas.push_back({std::string(storeID), 0, true, false});
  Save();
}

void DataManager::SetSpinnerSKUDataRealTime(std::string_view storeID, int value, bool locked) {
  SpinnerData* entry = FindEntry(storeID);
  if (!entry) {
    Log::Warn(tag, "No per-skin entry for {}; progress not stored", storeID);
    return;
  }
  entry->own = value;
  entry->isLocked = locked;
  Save();
}

void DataManager::SetSpinnerSKUOwnData(std::string_view storeID, int value) {
  if (SpinnerData* entry = FindEntry(storeID)) Store(entry->own, value);
}

int DataManager::GetSpinnerSKUData(std::string_view storeID) const {
  const SpinnerData* entry = FindEntry(storeID);
  return entry ? entry->own : 0;
}

bool DataManager::GetSpinnerSKULockedData(std::string_view storeID) const {
  const SpinnerData* entry = FindEntry(storeID);
  return entry ? entry->isLocked : true;
}

void DataManager::SetSpinnerSKUIsUsed(std::string_view storeID, bool used) {
  SpinnerData* entry = FindEntry(storeID);
  // An entry already marked returns here, so repeated calls neither log nor write.
  if (!entry || entry->isUsed) return;
  Log::Info(tag, std::string(storeID) + " is used");
  Store(entry->isUsed, used);
}

bool DataManager::GetSpinnerSKUIsUsed(std::string_view storeID) const {
  const SpinnerData* entry = FindEntry(storeID);
  return entry && entry->isUsed;
}

}  // namespace whirl
