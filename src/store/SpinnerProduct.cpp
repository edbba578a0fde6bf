#include "store/SpinnerProduct.h"

#include <optional>

#include "data/DataManager.h"

namespace whirl {

void SpinnerProduct::ApplyInitialData() const {
  if (DataManager::Instance) DataManager::Instance->SetSpinnerSKUData(storeID);
}

namespace {

/// The progress a check finds for `product`; nothing for the kinds whose progress never changes.
std::optional<int> Progress(const SpinnerProduct& product, const DataManager& data) {
  switch (product.costType) {
    case CostType::free:
      return std::nullopt;
    case CostType::rewarded:
    case CostType::coin:
      return data.GetSpinnerSKUData(product.storeID);
    case CostType::premium:
      return 1;
    case CostType::challenge:
      switch (product.challengeType) {
        case ChallengeType::kill:
          return data.GetTotalKillCount();
        case ChallengeType::win:
          return data.GetTotalWinCount();
        case ChallengeType::attempt:
          return data.GetAttemptCount();
        case ChallengeType::rank:
          return data.GetPlayerLevel();
        case ChallengeType::none:
          return std::nullopt;
      }
  }
  return std::nullopt;
}

}  // namespace

void SpinnerProduct::CheckLockedState(int& unlockedCount) {
  DataManager* data = DataManager::Instance;
  if (!data) return;
  isLocked = data->GetSpinnerSKULockedData(storeID);
  if (const std::optional<int> progress = Progress(*this, *data)) own = *progress;
  if (!isLocked) return;
  isLocked = own < need;
  if (isLocked) return;
  unlockedCount += 1;
  data->AddUnlockedSpinnerIdToList(storeID);
  data->SetSpinnerSKUDataRealTime(storeID, own, false);
}

}  // namespace whirl
