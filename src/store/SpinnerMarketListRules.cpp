// The catalogue applied to the game: the list of models the spawner uses, the unlock check
// after every match and the coin purchase.
#include <algorithm>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "data/DataManager.h"
#include "platform/log/Log.h"
#include "store/SpinnerMarketList.h"

namespace whirl {

void SpinnerMarketList::ApplyAllMarketSpinners(std::vector<SpinnerModel>& spinnersList) {
  spinnersList.clear();
  for (const SpinnerProduct& product : products) {
    const auto found = models.find(product.spinnerObject);
    if (found != models.end()) {
      spinnersList.push_back(found->second);
    } else {
      Log::Error("Store", "Skin {} names model \"{}\", which does not exist; it shows the first model",
                 product.storeID, product.spinnerObject);
      // Each product pushes exactly one model, whichever branch runs, so positions keep matching
      // the catalogue. If the third skin's model is missing, it gets a copy of element 0. If the
      // first skin's is missing, the list is still empty, so the model with the lowest id in
      // `models` stands in, or a default one when `models` is empty too.
      spinnersList.push_back(spinnersList.empty() ? (models.empty() ? SpinnerModel{} : models.begin()->second)
                                                  : spinnersList.front());
    }
    product.ApplyInitialData();
  }
}

void SpinnerMarketList::CheckSkins(std::string& icon, bool& notify) {
  icon.clear();
  notify = false;
  int count = 0;
  // Every product is checked, with no early exit, because the check also refreshes `own` and
  // `isLocked` on skins that unlock nothing.
  for (SpinnerProduct& product : products) product.CheckLockedState(count);
  if (count == 0 || !DataManager::Instance) return;
  GameSounds::Hear(Sound::unlock);
  const std::vector<std::string>& unlocked = DataManager::Instance->GetAllUnlockedSpinners();
  if (unlocked.empty()) return;
  // Several skins may unlock in one pass, but only the id at the end of the unlocked list is
  // announced.
  const std::optional<int> index = IndexOf(unlocked.back());
  if (!index) {
    Log::Warn("Store", "The last unlocked skin {} is not in the catalogue; no announcement", unlocked.back());
    return;
  }
  icon = products[static_cast<std::size_t>(*index)].icon;
  notify = true;
}

void SpinnerMarketList::CountDailyBonus() {
  DataManager* data = DataManager::Instance;
  if (!data) return;
  const DataManager::SaveBatch batch(*data);
  for (SpinnerProduct& product : products)
    if (product.costType == CostType::rewarded && data->GetSpinnerSKULockedData(product.storeID)) {
      // Capping at need - 1 before adding 1 keeps the count from passing `need`: with a need of 5,
      // a stored 3 becomes 4, and a stored 4, 5 or 9 becomes 5. GetUIDisplay relies on this when
      // it tests a rewarded skin for `own == need`.
      const int counted = std::min(data->GetSpinnerSKUData(product.storeID), product.need - 1) + 1;
      data->SetSpinnerSKUDataRealTime(product.storeID, counted, true);
      product.own = counted;
    }
}

bool SpinnerMarketList::BuyProduct(std::string_view storeID) {
  const std::optional<int> index = IndexOf(storeID);
  DataManager* data = DataManager::Instance;
  if (!index || !data) {
    Log::Warn("Store", "No skin {} to buy", storeID);
    return false;
  }
  SpinnerProduct& product = products[static_cast<std::size_t>(*index)];
  if (data->GetCoinCount() < product.need) {
    Log::Warn("Store", "Skin {} costs {} coins and the balance is {}; not bought", product.storeID,
              product.need, data->GetCoinCount());
    return false;
  }
  // Set only after both refusals, so a failed purchase leaves the progress untouched.
  product.own = product.need;
  // One save: a kill between the price and the unlock would keep the coins and the skin locked.
  const DataManager::SaveBatch batch(*data);
  // Cannot go below zero, since smaller balances have already returned: 500 coins against a need
  // of 500 leave 0.
  const int coins = data->GetCoinCount() - product.need;
  if (GameScreens* screens = GameScreens::current) screens->CoinCount(coins);
  data->SetCoinCount(coins);
  data->AddUnlockedSpinnerIdToList(product.storeID);
  data->SetSpinnerSKUDataRealTime(product.storeID, product.need, false);
  if (GameScreens* screens = GameScreens::current) screens->UpdateSkinSlider();
  GameSounds::Hear(Sound::purchase);
  return true;
}

}  // namespace whirl
