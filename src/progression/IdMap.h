// A map from integer ids that enumerates its entries in the order they were first added. The AI
// mix relies on it: its positions are added as 0, 1, 2, 3 and must expand in that order.
#pragma once

#include <nlohmann/ordered_map.hpp>

namespace whirl {

/// Keys are only ever added, so enumeration order is insertion order. Look entries up with find;
/// `at` throws on a missing key.
template <class Value>
using IdMap = nlohmann::ordered_map<int, Value>;

}  // namespace whirl
