// The skin catalogue: every skin in display order. A skin's position in `products` is its
// catalogue index, which the player record's skinID, the list of spinner models and the store
// cells share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/SpinnerProduct.h"

namespace whirl {

struct SpinnerMarketListResult;

class SpinnerMarketList {
 public:
  /// The catalogue file inside the shipped assets folder.
  static constexpr const char* fileName = "catalogue.json";
  /// The default skin, unlocked and equipped at the first start.
  static constexpr const char* defaultStoreID = "sku_Spinner_0";

  /// Reads `fileName` from `assetsDir`.
  static SpinnerMarketListResult Load(const std::filesystem::path& assetsDir);
  /// Reads a catalogue from its JSON text: {"products": [{"storeID": ..., "icon": ..., "model": ...,
  /// "costType": "coin", "need": 500, ...}, ...]}. Enumerations are written by name.
  static SpinnerMarketListResult Parse(std::string_view text);

  /// Position of the first product with this store id; nothing when no product has it.
  std::optional<int> IndexOf(std::string_view storeID) const;

  std::vector<SpinnerProduct> products;
};

/// A catalogue, or the reason there is none.
struct SpinnerMarketListResult {
  SpinnerMarketList list;
  /// One sentence naming the file or the product and what is wrong; empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace whirl
