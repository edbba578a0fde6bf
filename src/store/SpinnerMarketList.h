// The skin catalogue: every skin in display order. A skin's position in `products` is its
// catalogue index, which the player record's skinID, the list of spinner models and the store
// cells share.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SkinCatalogue.h"
#include "store/SpinnerModel.h"
#include "store/SpinnerProduct.h"

namespace whirl {

struct SpinnerMarketListResult;

class SpinnerMarketList : public SkinCatalogue {
 public:
  /// The catalogue file inside the shipped assets folder.
  static constexpr const char* fileName = "catalogue.json";

  /// Reads `fileName` from `assetsDir`.
  static SpinnerMarketListResult Load(const std::filesystem::path& assetsDir);
  /// Reads a catalogue from its JSON text: {"products": [{"storeID": ..., "icon": ..., "model": ...,
  /// "costType": "coin", "need": 500, ...}, ...]}. Enumerations are written by name.
  static SpinnerMarketListResult Parse(std::string_view text);

  /// Position of the first product with this store id; nothing when no product has it.
  std::optional<int> IndexOf(std::string_view storeID) const override;
  int SkinCount() const override { return static_cast<int>(products.size()); }
  const std::string& StoreIdAt(int index) const override {
    return products[static_cast<std::size_t>(index)].storeID;
  }

  /// `spinnersList` becomes the model of every skin in catalogue order, and the player record
  /// gets an entry for every skin that lacks one. A model id without a model is logged and shows
  /// the first skin's model, so the list stays in step with the catalogue.
  void ApplyAllMarketSpinners(std::vector<SpinnerModel>& spinnersList);
  /// Recomputes every skin's progress and unlocks those that reached their need, heard as one
  /// unlock. `notify` is true when any did, with `icon` the icon of the most recently unlocked skin.
  void CheckSkins(std::string& icon, bool& notify);

  /// Buys a coin skin: its need comes off the coin balance, the skin is unlocked, the store's
  /// count of unlocked skins follows and the purchase is heard. False, with nothing changed and
  /// nothing heard, for an unknown id or a balance below the need (the store disables its buy
  /// buttons then, but a balance must never go negative).
  bool BuyProduct(std::string_view storeID);

  /// A daily bonus collected: every rewarded skin still locked counts one more toward its need
  /// (with no advertisements on this platform, the bonuses are what a player collects for them).
  /// The check that unlocks one is CheckSkins'.
  void CountDailyBonus();

  std::vector<SpinnerProduct> products;
  /// The spinner models by model id ("Classic"), built by the content layer.
  std::map<std::string, SpinnerModel, std::less<>> models;
};

/// A catalogue, or the reason there is none.
struct SpinnerMarketListResult {
  SpinnerMarketList list;
  /// One sentence naming the file or the product and what is wrong; empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace whirl
