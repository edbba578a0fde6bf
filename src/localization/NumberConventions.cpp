#include "localization/NumberConventions.h"

#include <utility>

namespace whirl {

namespace {

// The separators are the languages' own (CLDR's): French groups with a narrow no-break space,
// Russian with a no-break space, and Portuguese as Brazil does, as its table is worded. The short
// forms are those games in each language use (Russian's is the Cyrillic Ka, Turkish's "bin"), kept
// short enough for the menu's counters.
constexpr std::pair<std::string_view, NumberConventions> byCode[] = {
    {"EN", {",", ".", "K", 1000}},            // 12,500  12.5K
    {"DE", {".", ",", "K", 1000}},            // 12.500  12,5K
    {"ES", {".", ",", "K", 10000}},           // 12.500  12,5K, but 2500
    {"FR", {"\u202F", ",", "k", 1000}},       // 12 500  12,5k
    {"IT", {".", ",", "K", 1000}},            // 12.500  12,5K
    {"PT", {".", ",", "K", 1000}},            // 12.500  12,5K
    {"RU", {"\u00A0", ",", "\u041A", 1000}},  // 12 500  12,5К
    {"TR", {".", ",", "B", 1000}},            // 12.500  12,5B
};

}  // namespace

const NumberConventions& NumberConventions::Of(std::string_view code) {
  for (const auto& [table, conventions] : byCode)
    if (table == code) return conventions;
  return byCode[0].second;
}

}  // namespace whirl
