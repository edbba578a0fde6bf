// The markup of the game's texts: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name,
// <size=N> (reference pixels), their closing tags, and line breaks ("\n"). Anything else that
// looks like a tag shows as written. Text from outside (player names) goes through Escape first,
// so nothing a player types can open a tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

/// A stretch of text with one colour and size: code points [begin, end) of ParsedMarkup::text.
struct MarkupRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  glm::vec4 color{1.0f};
  float size = 0.0f;
};

struct ParsedMarkup {
  std::u32string text;  // what shows, tags removed, escapes resolved
  std::vector<MarkupRun> runs;
};

class MarkupText {
 public:
  /// `text` that shows literally inside markup: '<' becomes "&lt;" and '&' "&amp;".
  static std::string Escape(std::string_view text);
  /// Parses `markup` into `out` (its buffers are reused), starting from `color` and `size`.
  /// Invalid UTF-8 bytes show as U+FFFD.
  static void Parse(std::string_view markup, const glm::vec4& color, float size, ParsedMarkup& out);
  /// A colour from "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue, white, black, yellow,
  /// orange, cyan, magenta, purple, grey/gray, lime, brown); false when it is none of them.
  static bool ParseColor(std::string_view text, glm::vec4& out);
};

}  // namespace whirl
