// What the record's start-of-run bookkeeping must know of the skin catalogue: how many skins it
// has, each one's store id, and where an id stands. The catalogue (SpinnerMarketList) implements it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace whirl {

class SkinCatalogue {
 public:
  /// The default skin, unlocked and equipped at the first start.
  static constexpr const char* defaultStoreID = "sku_Spinner_0";

  SkinCatalogue() = default;
  SkinCatalogue(const SkinCatalogue&) = default;
  SkinCatalogue(SkinCatalogue&&) = default;
  SkinCatalogue& operator=(const SkinCatalogue&) = default;
  SkinCatalogue& operator=(SkinCatalogue&&) = default;
  virtual ~SkinCatalogue() = default;

  virtual int SkinCount() const = 0;
  /// The store id of skin `index`, 0 <= index < SkinCount().
  virtual const std::string& StoreIdAt(int index) const = 0;
  /// Position of the first skin with this store id; nothing when no skin has it.
  virtual std::optional<int> IndexOf(std::string_view storeID) const = 0;
};

}  // namespace whirl
