#include "ui/KiloText.h"

#include <fmt/format.h>

namespace whirl {

std::string KiloText(int value, int decimals) {
  const float thousands = static_cast<float>(value) / 1000.0f;
  std::string text = fmt::format("{:.{}f}", thousands, decimals);
  const std::size_t point = text.find('.');
  std::size_t end = point == std::string::npos ? text.size() : point;
  const std::size_t begin = text[0] == '-' ? 1 : 0;
  while (end > begin + 3) {
    end -= 3;
    text.insert(end, ",");
  }
  return text + "K";
}

std::string CountText(int value) { return value >= 1000 ? KiloText(value, 2) : std::to_string(value); }

}  // namespace whirl
