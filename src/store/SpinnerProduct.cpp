/*
 * Works out how far a skin has come toward its need, unlocks it once the need is met, and produces
 * the texts and figures a store cell shows. Progress picks the source of the figure by cost type,
 * and both CheckLockedState and GetUIDisplay copy it into `own` before comparing it with `need`.
 * Either of them can therefore perform the unlock, which is written to the player record through
 * DataManager.
 */
#include "store/SpinnerProduct.h"

#include <optional>

#include "common/GameScreens.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "localization/TextFormat.h"
#include "platform/scene/GameObject.h"

namespace whirl {

void SpinnerProduct::ApplyInitialData() const {
  if (DataManager::Instance) DataManager::Instance->SetSpinnerSKUData(storeID);
}

namespace {

/// The progress a check finds for `product`; nothing for the kinds whose progress never changes.
std::optional<int> Progress(const SpinnerProduct& product, const DataManager& data) {
  switch (product.costType) {
    case CostType::free:
      // No figure means that `own` keeps its value. With the default `own` and `need` of 0, a free
      // skin passes the `own < need` test as reached and unlocks at its first check.
      return std::nullopt;
    case CostType::rewarded:
    case CostType::coin:
      // For a coin skin this is the stored progress, not the coin balance: holding 500 coins does
      // not unlock a skin that costs 500. BuyProduct stores the full need when it is paid.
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
  // Refreshed before the early return, so an unlocked skin's figures keep following the record as
  // well.
  if (const std::optional<int> progress = Progress(*this, *data)) own = *progress;
  // An unlocked skin is never compared with its need again, so it cannot be relocked or counted
  // twice by a total that is below the need.
  if (!isLocked) return;
  // Reaching the need exactly is enough: with a need of 20, a total of 19 stays locked and 20
  // unlocks.
  isLocked = own < need;
  if (isLocked) return;
  unlockedCount += 1;
  data->AddUnlockedSpinnerIdToList(storeID);
  data->SetSpinnerSKUDataRealTime(storeID, own, false);
}

namespace {

/// The info text of a skin whose progress is `progress` (the stored own for rewarded skins).
std::string InfoText(const SpinnerProduct& product, int progress) {
  const NumberText need = NumberText::Whole(product.need);
  switch (product.costType) {
    case CostType::free:
      return LocalizationManager::Localized("free");
    case CostType::rewarded:
      // Counted in daily bonuses: there are no advertisements to watch here.
      return TextFormat::Apply(LocalizationManager::Localized("challenge_bonus"),
                               {NumberText::Whole(product.need - progress)});
    case CostType::coin:
      return need.str();
    case CostType::premium:
      return LocalizationManager::Localized("premium_skin");
    case CostType::challenge:
      switch (product.challengeType) {
        case ChallengeType::kill:
          return TextFormat::Apply(LocalizationManager::Localized("challenge_kill"), {need});
        case ChallengeType::win:
          return TextFormat::Apply(LocalizationManager::Localized("challenge_win"), {need});
        case ChallengeType::attempt:
          return TextFormat::Apply(LocalizationManager::Localized("challenge_attempt"), {need});
        case ChallengeType::rank:
          return TextFormat::Apply(LocalizationManager::Localized("challenge_rank"), {need});
        case ChallengeType::none:
          return "N/A";
      }
  }
  return " ";
}

}  // namespace

std::string SpinnerProduct::GetUIDisplay(float& sliderAmount, std::string& sliderTextUI,
                                         std::string& spinnerIcon, bool& openPanel, bool& isRewarded,
                                         bool& isCoin, bool& isPremium) {
  DataManager* data = DataManager::Instance;
  // Showing the cell of the newest unlocked skin counts as having seen it, so its bubble goes
  // away. The list is read before this call can add to it.
  if (GameScreens* screens = GameScreens::current; data && screens) {
    const std::vector<std::string>& unlocked = data->GetAllUnlockedSpinners();
    if (!unlocked.empty() && unlocked.back() == storeID) screens->HideNewSkinBubble();
  }
  // Without a player record the skin counts as locked, and `own` keeps the value it already had.
  isLocked = data ? data->GetSpinnerSKULockedData(storeID) : true;
  sliderAmount = 0.0f;
  spinnerIcon.clear();
  openPanel = true;
  isRewarded = isCoin = isPremium = false;
  if (data) {
    if (const std::optional<int> progress = Progress(*this, *data)) own = *progress;
  }
  std::string info = InfoText(*this, own);
  isRewarded = costType == CostType::rewarded;
  isCoin = costType == CostType::coin;
  isPremium = costType == CostType::premium;
  if (isLocked) {
    // The same test as in CheckLockedState, but no count is raised and no sound is played here.
    // Without a record only the working copy changes.
    isLocked = own < need;
    if (!isLocked && data) {
      data->AddUnlockedSpinnerIdToList(storeID);
      data->SetSpinnerSKUDataRealTime(storeID, own, false);
    }
  }
  // Replaces the bonus text, which would otherwise announce 0 bonuses left.
  if (isRewarded && own == need) info = LocalizationManager::Localized("skin_unlocked");
  // Read again from the record after the possible unlock above, so the panel follows the state
  // this call leaves behind rather than the one it found.
  openPanel = data ? data->GetSpinnerSKULockedData(storeID) : true;
  spinnerIcon = icon;
  sliderTextUI = TextFormat::Apply("{0}/{1}", {NumberText::Whole(own), NumberText::Whole(need)});
  // A need of 0 (unlocked at the first look) would divide by zero: such a skin is full.
  sliderAmount = need > 0 ? static_cast<float>(own) / static_cast<float>(need) : 1.0f;
  return info;
}

}  // namespace whirl
