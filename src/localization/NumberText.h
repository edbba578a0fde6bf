// A number written the way the language of the moment writes it (NumberConventions), held in a
// buffer of its own: a display that rewrites a count often allocates nothing for it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "localization/NumberConventions.h"

namespace whirl {

class NumberText {
 public:
  /// Grouped from the language's size on: 12500 is "12,500", "12.500" or "12 500".
  static NumberText Whole(int value, const NumberConventions& conventions);
  /// `units` hundredths (decimals 2) or tenths (1) with that many decimals, the whole part grouped:
  /// 125 with 2 gives "1.25" or "1,25". Decimals are held within 0 to 3.
  static NumberText Decimal(long long units, int decimals, const NumberConventions& conventions);
  /// Thousands with `decimals` decimals, rounded half away from zero, then the language's suffix:
  /// 12500 with 1 gives "12.5K", "12,5K" or "12,5k".
  static NumberText Thousands(int value, int decimals, const NumberConventions& conventions);
  /// The same in the conventions of the loaded table (LocalizationManager::Numbers).
  static NumberText Whole(int value);
  static NumberText Decimal(long long units, int decimals);
  static NumberText Thousands(int value, int decimals);

  std::string_view view() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

 private:
  void Append(std::string_view piece);

  // Room for the longest: a sign, the 19 digits of a long long with a three-byte mark between each
  // group, a decimal mark and a suffix; anything longer is cut, never written past.
  std::array<char, 64> chars_{};
  std::size_t size_ = 0;
};

}  // namespace whirl
