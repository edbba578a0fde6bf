// The rule a player's display name follows, whether typed in the menu or read from the save file:
// it is shown over the spinner and in the menu, so text that could hide, reorder or break what is
// drawn around it is refused.
#pragma once

#include <string_view>

namespace whirl {

class DisplayName {
 public:
  /// Most characters (Unicode code points) a name may have.
  static constexpr int maxLength = 16;
  /// The name used in place of one that breaks the rule.
  static constexpr std::string_view fallback = "Player";

  /// True for valid UTF-8 of 1 to maxLength characters that is not only spaces and holds no
  /// control, line or paragraph separator, bidirectional-formatting or zero-width characters.
  static bool IsAcceptable(std::string_view name);
};

}  // namespace whirl
