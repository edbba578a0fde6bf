/*
 * Turns the JSON skin catalogue into a list of products, or into one message saying why it was
 * refused. Loading reads the text and hands it to the parser, which takes each entry through three
 * gates: the shape of its fields, the rules between fields, and an id not used before. The first
 * failure ends the parse, and the products read up to then are dropped. The default skin is looked
 * for last, through the same index lookup that callers use.
 */
#include "store/SpinnerMarketList.h"

#include <array>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

using Json = nlohmann::json;

// Pairs the spelling used in the catalogue with its enum value. Row order is also the order in
// which error messages list the choices.
template <class Enum, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, Enum>, N>;

// A new enum value needs a row here and a larger size. Too many rows do not compile, but too few
// leave an empty name that would accept "".
constexpr NameTable<CostType, 5> costTypes{{{"free", CostType::free},
                                            {"rewarded", CostType::rewarded},
                                            {"challenge", CostType::challenge},
                                            {"coin", CostType::coin},
                                            {"premium", CostType::premium}}};
constexpr NameTable<ChallengeType, 5> challengeTypes{{{"none", ChallengeType::none},
                                                      {"kill", ChallengeType::kill},
                                                      {"win", ChallengeType::win},
                                                      {"attempt", ChallengeType::attempt},
                                                      {"rank", ChallengeType::rank}}};
constexpr NameTable<SpinnerType, 3> spinnerTypes{
    {{"balance", SpinnerType::balance}, {"attack", SpinnerType::attack}, {"defense", SpinnerType::defense}}};

// Each key that Read asks for must also stand here, or a product using it is refused as unknown.
constexpr std::array<std::string_view, 9> knownKeys{
    "storeID", "icon", "spinnerType", "costType", "challengeType", "isLocked", "model", "need", "own"};

/// Reads one product, or says what is wrong with it; `where` names it in messages.
class ProductReader {
 public:
  // Holds a reference to the JSON, which must outlive the reader.
  ProductReader(const Json& json, std::string where) : json_(json), where_(std::move(where)) {}

  // Returns an empty string on success. Unknown keys are refused first, so a misspelt optional key
  // is reported instead of silently leaving its field at the default. After that all fields are
  // read even when one fails, so on an error `product` may be partly filled.
  std::string Read(SpinnerProduct& product) {
    if (!json_.is_object()) return where_ + " is not an object";
    for (const auto& [key, value] : json_.items()) {
      bool known = false;
      for (std::string_view name : knownKeys) known = known || key == name;
      if (!known) return fmt::format("{} has an unknown key \"{}\"", where_, key);
    }
    Text("storeID", true, product.storeID);
    Text("icon", true, product.icon);
    Text("model", true, product.spinnerObject);
    Name("spinnerType", spinnerTypes, false, product.spinnerType);
    Name("costType", costTypes, true, product.costType);
    Name("challengeType", challengeTypes, false, product.challengeType);
    Flag("isLocked", product.isLocked);
    Count("need", true, product.need);
    Count("own", false, product.own);
    return error_;
  }

 private:
  // Null means the key is absent. That is an error only for a required key; for an optional one
  // the caller returns and the field keeps its default.
  const Json* Find(const char* key, bool required) {
    const auto found = json_.find(key);
    if (found == json_.end()) {
      if (required) Fail(fmt::format("{} has no \"{}\"", where_, key));
      return nullptr;
    }
    return &*found;
  }
  // Keeps the first message only, so the order of the calls in Read decides which of several
  // mistakes is reported.
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  void Text(const char* key, bool required, std::string& out) {
    const Json* value = Find(key, required);
    if (!value) return;
    if (!value->is_string() || value->get_ref<const std::string&>().empty())
      return Fail(fmt::format("{}: \"{}\" must be a non-empty text", where_, key));
    out = value->get<std::string>();
  }
  template <class Enum, std::size_t N>
  void Name(const char* key, const NameTable<Enum, N>& table, bool required, Enum& out) {
    const Json* value = Find(key, required);
    if (!value) return;
    // The match is exact, so "Coin" is refused where "coin" is accepted. A value that is not a
    // string ends in the same message as an unknown name.
    if (value->is_string())
      for (const auto& [name, item] : table)
        if (value->get_ref<const std::string&>() == name) {
          out = item;
          return;
        }
    std::string names;
    for (const auto& entry : table) names += (names.empty() ? "" : ", ") + std::string(entry.first);
    Fail(fmt::format("{}: \"{}\" must be one of {}", where_, key, names));
  }
  void Flag(const char* key, bool& out) {
    const Json* value = Find(key, false);
    if (!value) return;
    if (!value->is_boolean()) return Fail(fmt::format("{}: \"{}\" must be true or false", where_, key));
    out = value->get<bool>();
  }
  void Count(const char* key, bool required, int& out) {
    const Json* value = Find(key, required);
    if (!value) return;
    // The parser stores whole numbers without a minus sign as unsigned, so 5 takes the first
    // branch and 2147483648 fails it where int has 32 bits. The second branch lets only -0
    // through: -3 is refused, and so is 5.0, which is stored as a float. Testing before the
    // conversion below keeps a large value from being cut down to a wrong int.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : value->is_number_integer() && value->get<std::int64_t>() == 0;
    if (!fits)
      return Fail(fmt::format("{}: \"{}\" must be a whole number from 0 to {}", where_, key,
                              std::numeric_limits<int>::max()));
    out = value->get<int>();
  }

  const Json& json_;
  std::string where_;
  std::string error_;
};

/// Rules the rest of the game counts on, beyond the shape of each product.
std::string CheckRules(const SpinnerProduct& product, const std::string& where) {
  if (product.costType == CostType::premium && product.need != 1)
    return fmt::format("{}: a premium skin needs exactly 1, not {}", where, product.need);
  // Progress counts only toward a named total, so without one the skin could never unlock.
  if (product.costType == CostType::challenge && product.challengeType == ChallengeType::none)
    return fmt::format("{}: a challenge skin needs a \"challengeType\" other than none", where);
  // For example, need 3 with own 2 is refused, while need 0 with own 0 passes.
  if (product.costType == CostType::free && product.own < product.need)
    return fmt::format("{}: a free skin must own at least its need ({} < {})", where, product.own,
                       product.need);
  return {};
}

SpinnerMarketListResult Failure(std::string message) {
  SpinnerMarketListResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace

SpinnerMarketListResult SpinnerMarketList::Load(const std::filesystem::path& assetsDir) {
  const TextFileResult read = TextFile::ReadAsset(assetsDir, fileName);
  if (!read.ok()) return Failure("skin catalogue not read: " + read.message);
  SpinnerMarketListResult result = Parse(read.text);
  // The parser's messages do not know which file the text came from, so the path is put in front
  // here.
  if (!result.ok())
    result.error = fmt::format("{}: {}", Log::Quoted((assetsDir / fileName).string()), result.error);
  return result;
}

SpinnerMarketListResult SpinnerMarketList::Parse(std::string_view text) {
  // With exceptions off, broken syntax comes back as a discarded value, tested next, instead of a
  // throw.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return Failure("the skin catalogue is not valid JSON");
  // The order matters: indexing a const JSON object by a key it lacks is undefined, so `contains`
  // has to come first.
  if (!json.is_object() || !json.contains("products") || !json["products"].is_array())
    return Failure("the skin catalogue must be an object with a \"products\" list");

  SpinnerMarketListResult result;
  std::set<std::string, std::less<>> seen;
  const Json& products = json["products"];
  for (std::size_t i = 0; i < products.size(); ++i) {
    // Counted from 0, so the first entry is "product 0".
    std::string where = fmt::format("product {}", i);
    // This runs before the product is checked, so the id's type is tested here; asking a number
    // for its string would throw.
    if (products[i].is_object() && products[i].contains("storeID") && products[i]["storeID"].is_string())
      where += fmt::format(" (\"{}\")", products[i]["storeID"].get<std::string>());
    SpinnerProduct product;
    if (std::string error = ProductReader(products[i], where).Read(product); !error.empty())
      return Failure(std::move(error));
    if (std::string error = CheckRules(product, where); !error.empty()) return Failure(std::move(error));
    // Two skins with one id would share one entry of the player record.
    if (!seen.insert(product.storeID).second)
      return Failure(fmt::format("{}: the store id is already used by an earlier product", where));
    // Moved only now, because the checks above still read the product and its id.
    result.list.products.push_back(std::move(product));
  }
  // The default may stand anywhere in the list, so this waits until all products are in. An empty
  // list is refused here too.
  if (!result.list.IndexOf(defaultStoreID))
    return Failure(fmt::format("the skin catalogue has no default skin \"{}\"", defaultStoreID));
  return result;
}

// Gives the position in `products` of an exactly equal id, or no value when there is none. Parse
// lets no id in twice, so in a parsed list the first match is the only one.
std::optional<int> SpinnerMarketList::IndexOf(std::string_view storeID) const {
  for (std::size_t i = 0; i < products.size(); ++i)
    if (products[i].storeID == storeID) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace whirl
