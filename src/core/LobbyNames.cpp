#include "core/LobbyNames.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DisplayName.h"

namespace whirl {

namespace {

bool Taken(std::string_view name, const std::vector<std::string>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [name](const std::string& other) { return LobbyNames::Same(name, other); });
}

int CodePoints(std::string_view text) {
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// `base` and its number, the base cut by whole characters (and its spaces before the number)
/// so that the whole keeps within a display name's length.
std::string Numbered(std::string base, int number) {
  const std::string suffix = fmt::format(" {}", number);
  while (!base.empty() && CodePoints(base) + CodePoints(suffix) > DisplayName::maxLength) {
    while (!base.empty() && (static_cast<unsigned char>(base.back()) & 0xC0) == 0x80) base.pop_back();
    if (!base.empty()) base.pop_back();
  }
  while (!base.empty() && base.back() == ' ') base.pop_back();
  return base + suffix;
}

}  // namespace

bool LobbyNames::Same(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string LobbyNames::Free(const std::vector<std::string>& list, std::size_t drawn,
                             const std::vector<std::string>& taken) {
  // Stepping on rather than drawing again keeps the seeded draws of a match as they were.
  for (std::size_t step = 0; step < list.size(); ++step) {
    const std::string& name = list[(drawn + step) % list.size()];
    if (!Taken(name, taken)) return name;
  }
  for (int number = 2;; ++number) {
    std::string name = Numbered(list[drawn], number);
    if (!Taken(name, taken)) return name;
  }
}

}  // namespace whirl
