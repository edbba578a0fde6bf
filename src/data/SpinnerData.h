// One skin's stored state in the player record, found by its store id (the first match counts).
#pragma once

#include <string>

namespace whirl {

struct SpinnerData {
  /// The skin's store id, the key of the entry.
  std::string StoreID{};
  /// Progress toward the skin's cost: a rewarded skin's count, the coins paid, or the progress
  /// reached when the skin was unlocked.
  int own = 0;
  /// Locked unless stored otherwise, so that a key missing from the file never grants a skin.
  bool isLocked = true;
  /// The skin has been equipped at least once; the store marks unlocked skins not used yet.
  bool isUsed = false;

  bool operator==(const SpinnerData&) const = default;
};

}  // namespace whirl
