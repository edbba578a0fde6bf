// How the menu's counters write their counts, in the way of the language of the moment: grouped,
// and in short thousands once a count outgrows its counter.
#pragma once

#include "localization/NumberText.h"

namespace whirl {

/// The counts of crowns and wins: short thousands with two decimals from 1000 on ("1.25K").
NumberText CountText(int value);
/// The coins: grouped below 10000, short thousands with one decimal from there on ("12.5K").
NumberText CoinText(int value);

}  // namespace whirl
