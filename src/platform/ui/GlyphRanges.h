// The one list of characters the game's font is baked with: every language table (EN, TR, DE,
// FR, ES, PT, IT, RU) draws from these. ImGui's format: pairs of first and last code point,
// ended by 0.
#pragma once

namespace whirl {

inline constexpr unsigned short gameGlyphRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0100, 0x024F,  // Latin Extended-A and B
    0x0370, 0x03FF,  // Greek
    0x0400, 0x052F,  // Cyrillic and its supplement
    0x2000, 0x206F,  // punctuation: dashes, quotes, ellipsis
    0,
};

/// True when `codepoint` lies in one of the ranges above.
constexpr bool InGameGlyphRanges(char32_t codepoint) {
  for (int i = 0; gameGlyphRanges[i] != 0; i += 2)
    if (codepoint >= gameGlyphRanges[i] && codepoint <= gameGlyphRanges[i + 1]) return true;
  return false;
}

}  // namespace whirl
