/*
 * Builds numbers as text in a fixed buffer with a language's marks. Decimal does the digit work:
 * Whole calls it with no decimals, and Thousands first rounds to the units it needs and adds the
 * suffix afterwards. The overloads without conventions ask for the loaded table's at each call.
 */
#include "localization/NumberText.h"

#include <algorithm>

#include "localization/LocalizationManager.h"

namespace whirl {

namespace {

constexpr long long powersOfTen[] = {1, 10, 100, 1000};

}  // namespace

void NumberText::Append(std::string_view piece) {
  const std::size_t room = std::min(piece.size(), chars_.size() - size_);
  std::copy_n(piece.data(), room, chars_.data() + size_);
  size_ += room;
}

NumberText NumberText::Whole(int value, const NumberConventions& conventions) {
  return Decimal(value, 0, conventions);
}

NumberText NumberText::Decimal(long long units, int decimals, const NumberConventions& conventions) {
  decimals = std::clamp(decimals, 0, 3);
  NumberText text;
  if (units < 0) text.Append("-");
  // Unsigned, so that the lowest value has a magnitude too.
  const unsigned long long magnitude =
      units < 0 ? 0ull - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
  const auto scale = static_cast<unsigned long long>(powersOfTen[decimals]);
  const unsigned long long whole = magnitude / scale;

  char digits[24];
  int count = 0;
  // Digits come out lowest first; testing count == 0 gives a whole part of 0 its one digit.
  for (unsigned long long rest = whole; count == 0 || rest > 0; rest /= 10)
    digits[count++] = static_cast<char>('0' + rest % 10);
  const bool grouped = whole >= static_cast<unsigned long long>(std::max(conventions.groupFrom, 0));
  // Here i is the number of digits still to come, so 12500 gets its mark after the 2, at i = 3.
  for (int i = count - 1; i >= 0; --i) {
    text.Append(std::string_view(&digits[i], 1));
    if (grouped && i > 0 && i % 3 == 0) text.Append(conventions.groupSeparator);
  }
  if (decimals > 0) {
    text.Append(conventions.decimalMark);
    unsigned long long fraction = magnitude % scale;
    // Going down from the highest place keeps leading zeros: 1205 with 2 decimals leaves a
    // fraction of 5, written as 0, then 5.
    for (unsigned long long place = scale / 10; place > 0; place /= 10) {
      const char digit = static_cast<char>('0' + fraction / place);
      text.Append(std::string_view(&digit, 1));
      fraction %= place;
    }
  }
  return text;
}

NumberText NumberText::Thousands(int value, int decimals, const NumberConventions& conventions) {
  decimals = std::clamp(decimals, 0, 3);
  const long long step = powersOfTen[3 - decimals];
  // Half a step is added away from zero before the division truncates: 12550 with 1 decimal has a
  // step of 100, so 12600 / 100 gives 126, shown as 12.6. The sum is a long long, so the largest
  // int cannot overflow it.
  const long long units = (static_cast<long long>(value) + (value < 0 ? -step : step) / 2) / step;
  NumberText text = Decimal(units, decimals, conventions);
  text.Append(conventions.thousandsSuffix);
  return text;
}

NumberText NumberText::Whole(int value) { return Whole(value, LocalizationManager::Numbers()); }

NumberText NumberText::Decimal(long long units, int decimals) {
  return Decimal(units, decimals, LocalizationManager::Numbers());
}

NumberText NumberText::Thousands(int value, int decimals) {
  return Thousands(value, decimals, LocalizationManager::Numbers());
}

}  // namespace whirl
