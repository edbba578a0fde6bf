/*
 * Checks that adding two ints gives the exact sum where it fits and the nearest end of the range
 * where it does not.
 */
#include "common/SaturatingAdd.h"

#include <climits>

#include <gtest/gtest.h>

namespace whirl {
namespace {

TEST(SaturatingAdd, StopsAtEitherEndOfAnIntAndAddsExactlyInBetween) {
  struct Case {
    int count, amount, sum;
  };
  // INT_MAX - 5 plus 5 lands exactly on the limit, while plus 6 is held there.
  for (const Case& c : {Case{20, 1000, 1020}, Case{INT_MAX - 5, 5, INT_MAX}, Case{INT_MAX - 5, 6, INT_MAX},
                        Case{INT_MAX, INT_MAX, INT_MAX}, Case{INT_MAX, -1, INT_MAX - 1},
                        Case{INT_MIN, -1, INT_MIN}, Case{INT_MIN, INT_MAX, -1}, Case{-3, 1, -2}}) {
    EXPECT_EQ(SaturatingAdd(c.count, c.amount), c.sum) << c.count << " + " << c.amount;
  }
}

}  // namespace
}  // namespace whirl
