// One skin of the catalogue: its store id, what it looks like and how it is unlocked. The
// configured values come from assets/catalogue.json; `isLocked` and `own` are working copies of
// the player's progress, which lives in the player record.
#pragma once

#include <string>

#include "store/ChallengeType.h"
#include "store/CostType.h"
#include "store/SpinnerType.h"

namespace whirl {

struct SpinnerProduct {
  /// The key of the skin's per-skin entry and of the unlocked list in the player record.
  std::string storeID{};
  /// Name of the sprite shown in the store and in the unlock announcement; the content layer
  /// loads it.
  std::string icon{};
  SpinnerType spinnerType = SpinnerType::balance;
  CostType costType = CostType::free;
  /// Which total counts, for challenge skins; none for the others.
  ChallengeType challengeType = ChallengeType::none;
  bool isLocked = true;
  /// Id of the spinner model the skin equips ("Classic"); the content layer resolves it.
  std::string spinnerObject{};
  /// Amount needed to unlock: a count, a total, coins, or 1 for premium.
  int need = 0;
  /// Progress toward `need`.
  int own = 0;

  /// Creates the skin's entry in the player record (own 0, locked, unused) when it is missing.
  void ApplyInitialData() const;
  /// Recomputes `own` from the player record and unlocks the skin when it reaches `need`; an
  /// unlock adds 1 to `unlockedCount`.
  void CheckLockedState(int& unlockedCount);
  void ResetOwn() { own = 0; }
  /// What a store cell shows of this skin: the returned info text, and the progress figures and
  /// kinds through the out-arguments. Checking also unlocks a skin that has reached its need
  /// (premium skins at their first look).
  std::string GetUIDisplay(float& sliderAmount, std::string& sliderTextUI, std::string& spinnerIcon,
                           bool& openPanel, bool& isRewarded, bool& isCoin, bool& isPremium);

  bool operator==(const SpinnerProduct&) const = default;
};

}  // namespace whirl
