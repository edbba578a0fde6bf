#include "ui/KiloText.h"

#include <fmt/format.h>

namespace whirl {

std::string KiloText(int value, int decimals) {
  const float thousands = static_cast<float>(value) / 1000.0f;
  const std::string plain = fmt::format("{:.{}f}", thousands, decimals);
  const std::size_t point = plain.find('.');
  const std::size_t wholeEnd = point == std::string::npos ? plain.size() : point;
  const std::size_t digitsBegin = plain[0] == '-' ? 1 : 0;
  // Copied digit by digit with a comma before each group of three (building anew keeps clear of
  // in-place inserts, which GCC 12 warns about falsely when optimizing).
  std::string grouped(plain, 0, digitsBegin);
  for (std::size_t i = digitsBegin; i < wholeEnd; ++i) {
    if (i > digitsBegin && (wholeEnd - i) % 3 == 0) grouped += ',';
    grouped += plain[i];
  }
  grouped.append(plain, wholeEnd, std::string::npos);
  return grouped + "K";
}

std::string CountText(int value) { return value >= 1000 ? KiloText(value, 2) : std::to_string(value); }

}  // namespace whirl
