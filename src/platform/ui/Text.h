// A label: markup text (see MarkupText) laid out in its rect at the pixel size the canvas scale
// gives, drawn from the FontAtlas's nearest baked size at or above it, wrapped between words, shrunk as a
// whole when it does not fit, aligned, and either cut at the rect's bottom or left to overflow. The layout is
// remade only when the text, style, rect or atlas changes, so a steady frame allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/UiRect.h"

struct ImFont;

namespace whirl {

class FontAtlas;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextOverflow { Overflow, Truncate };

/// One glyph ready to draw: `topLeft` is the top-left of its font's line box, in screen pixels
/// (y up), as ImFont::RenderChar places it, and `size` the pixel size to draw `font` at.
struct PlacedGlyph {
  char32_t codepoint;
  glm::vec2 topLeft;
  const ImFont* font;
  glm::vec4 color;
  float size;
};

class Text : public Graphic {
 public:
  /// Labels let the pointer through to the button behind them unless told otherwise.
  Text();

  /// Markup; escape outside text with MarkupText::Escape before putting it in.
  std::string text;
  /// Reference pixels (the canvas scale turns them into screen pixels).
  float fontSize = 36.0f;
  bool bold = false;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  /// Breaks lines between words (at spaces, after a hyphen or a slash) to fit the rect's width.
  bool wrap = true;
  /// Truncate keeps the text inside the rect's height: it shrinks to fit it too, and the lines
  /// that still do not fit are dropped. Overflow lets the lines run over the top and bottom.
  TextOverflow overflow = TextOverflow::Overflow;
  /// A text too big for its rect shrinks, every run alike, to the largest of FontAtlas::FitSizes
  /// at which it fits, but not below `minFontScale` of its size. Only a word too long for the line
  /// even there breaks inside (without best fit, any word too long for the line does).
  bool bestFit = true;
  float minFontScale = 0.5f;
  /// The largest scale a pop or a pulse gives this text (or a parent of it): its sizes up to that
  /// are baked before it first shows, so that it grows in play without a bake.
  float growsTo = 1.0f;

  /// Makes the layout current (parses and bakes only when something changed).
  void Layout();
  /// Asks `atlas` for the sizes this text draws from at its present scale, and on to `growsTo`
  /// of it, and for its characters, without laying it out or building the atlas.
  void RequestSizes(FontAtlas& atlas);
  /// The glyphs to draw, after Layout.
  const std::vector<PlacedGlyph>& glyphs() {
    Layout();
    return glyphs_;
  }
  /// The laid-out text's size in screen pixels (widest line, total height).
  glm::vec2 preferredSize() {
    Layout();
    return preferred_;
  }
  int lineCount() {
    Layout();
    return static_cast<int>(lines_.size());
  }
  /// Whether the laid text is still wider than its rect (or taller, when truncated): it did not
  /// fit at the smallest size it may take.
  bool overflowed() {
    Layout();
    return overflowed_;
  }
  /// Whether a line broke inside a word.
  bool brokeWord() {
    Layout();
    return brokeWord_;
  }
  /// The share of its size the text is laid out at: 1 unless best fit shrank it.
  float fitScale() {
    Layout();
    return fitScale_;
  }
  /// The visible characters without tags, as parsed.
  const std::u32string& plainText() {
    Layout();
    return parsed_.text;
  }

 private:
  struct Line {
    std::size_t begin, end;  // glyph indices
    float width, height, ascent;
  };
  struct Metrics {
    float x, advance, height, ascent;
  };
  /// A run's font and the ratio of the size it stands for to the font's baked size.
  struct RunFont {
    const ImFont* font;
    float ratio;
  };
  /// Parses the markup again when the text, its size or its colour changed.
  void Reparse();
  /// Bakes and takes every run's font at `factor` of its size; false when there are no fonts.
  bool UseFonts(FontAtlas& atlas, float scale, float factor);
  /// Scales the metrics of the fonts in use to `factor` of the text's size, as a guess of that
  /// size's layout that bakes nothing.
  void PredictFonts(float scale, float factor);
  /// Lays the glyphs into lines as wide as `room` (breaking inside a word only when told to); true
  /// when the text fits in it (in its height too when truncated).
  bool Flow(glm::vec2 room, bool breakWords);
  /// The glyph index after the line's last break opportunity, or `lineStart` when it has none.
  std::size_t LastBreak(std::size_t lineStart) const;
  /// Steps down the fit sizes until the text fits, breaking words at the smallest; true when it
  /// fits at last.
  bool Shrink(FontAtlas& atlas, float scale, glm::vec2 room);
  void Place(const UiRect& rect);

  ParsedMarkup parsed_;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<Metrics> metrics_;   // per glyph, scratch of the layout
  std::vector<RunFont> runFonts_;  // per run, then the text's own size (the height of empty lines)
  std::vector<Line> lines_;
  glm::vec2 preferred_{0.0f};
  bool overflowed_ = false;
  bool brokeWord_ = false;
  float fitScale_ = 1.0f;
  // What the layout was made from.
  std::string parsedText_;
  float parsedSize_ = -1.0f;
  glm::vec4 parsedColor_{-1.0f};
  bool parsedBold_ = false;
  glm::vec4 laidRect_{-1.0f};
  float laidScale_ = -1.0f;
  float laidMinScale_ = -1.0f;
  std::uint64_t laidGeneration_ = 0;
  int laidFlags_ = -1;
};

}  // namespace whirl
