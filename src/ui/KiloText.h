// How the menu writes large counts: thousands with a "K" and English digit grouping
// (1000 with two decimals is "1.00K", 123456 with one is "123.5K").
#pragma once

#include <string>

namespace whirl {

/// `value` / 1000 in single precision, with `decimals` decimals, grouped by commas, then "K".
std::string KiloText(int value, int decimals);
/// The counts of crowns and wins: "K" from 1000 on, two decimals.
std::string CountText(int value);

}  // namespace whirl
