/*
 * Writes small counts whole and switches to short thousands from 1000, coins from 10000.
 */
#include "ui/CounterText.h"

namespace whirl {

NumberText CountText(int value) {
  return value >= 1000 ? NumberText::Thousands(value, 2) : NumberText::Whole(value);
}

NumberText CoinText(int value) {
  return value >= 10000 ? NumberText::Thousands(value, 1) : NumberText::Whole(value);
}

}  // namespace whirl
