// Fills the numbered placeholders of a localized format ("#{0} {1} joined"). It never fails: a
// brace that is not a placeholder, or a placeholder with no argument, stays as written, so a
// damaged table shows odd text instead of stopping the game.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace whirl {

class TextFormat {
 public:
  /// `format` with each "{n}" replaced by args[n]; arguments are inserted as they are.
  static std::string Apply(std::string_view format, std::initializer_list<std::string_view> args);
  /// Apply, appended to `out`: a display rebuilt often keeps one string and allocates nothing
  /// once it has grown to size.
  static void AppendTo(std::string& out, std::string_view format,
                       std::initializer_list<std::string_view> args);
};

}  // namespace whirl
