// The names of one lobby's spinners: each opponent's is drawn from the names list and stepped on
// past the names already taken, so that no two spinners of a match share one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace whirl {

class LobbyNames {
 public:
  /// `list[drawn]` or, when a spinner has it already (`taken`, whatever the letters' case), the
  /// next entry going round that none has. With the whole list taken: the drawn entry numbered
  /// from 2 ("Ada 2"), cut short to keep within a display name's length. `list` is not empty and
  /// `drawn` lies in it.
  static std::string Free(const std::vector<std::string>& list, std::size_t drawn,
                          const std::vector<std::string>& taken);

  /// The same name to a player's eye: equal but for the case of ASCII letters.
  static bool Same(std::string_view a, std::string_view b);
};

}  // namespace whirl
