// How a laid-out text sits in its rect, as a player would judge it: whether it needs more room
// than its rect gives, and whether a line was broken inside a word. Text answers both itself
// (overflowed(), brokeWord()); the lines of a text left to overflow that run over its rect's top
// and bottom are not a misfit to Text, but a player sees them spill, so they count here. The one
// place the layout report decides what fits.
#pragma once

namespace whirl {

class Text;

struct TextFit {
  bool overflowed = false;
  bool brokeWord = false;
};

/// Lays `text` out (it must be in a scene with a FontAtlas) and measures it against its rect.
TextFit FitOf(Text& text);

}  // namespace whirl
