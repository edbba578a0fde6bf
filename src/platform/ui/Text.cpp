/*
 * Turns a label's markup into glyphs placed in screen pixels. Layout first compares the text,
 * style, rect, scale and atlas generation with those of the last run and stops if nothing differs.
 * Otherwise it has the atlas bake what it needs, breaks the glyphs into lines with x measured from
 * each line's start, then sizes, cuts and aligns those lines. Without a FontAtlas or a
 * RectTransform it leaves the previous result alone.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include <imgui.h>

#include "platform/scene/Scene.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

void Text::Reparse() {
  MarkupText::Parse(text, color, fontSize, parsed_);
  parsedText_ = text;
  parsedSize_ = fontSize;
  parsedColor_ = color;
}

void Text::Layout() {
  FontAtlas* atlas = scene().GetSystem<FontAtlas>();
  const RectTransform* rectTransform = GetComponent<RectTransform>();
  if (!atlas || !rectTransform) return;
  const bool styleChanged = parsedText_ != text || parsedSize_ != fontSize || parsedColor_ != color;
  if (styleChanged) Reparse();
  const UiRect rect = rectTransform->screenRect();
  const float scale = rectTransform->unitScale().y;
  const glm::vec4 rectKey(rect.min, rect.max);
  // Each setting has its own bits, so one comparison covers them all: the defaults give 1 + 4 + 16
  // = 21. A third overflow mode would run into the bit of bold.
  const int flags = static_cast<int>(horizontal) | static_cast<int>(vertical) << 2 |
                    static_cast<int>(wrap) << 4 | static_cast<int>(overflow) << 5 |
                    static_cast<int>(bold) << 6;
  if (!styleChanged && rectKey == laidRect_ && scale == laidScale_ && flags == laidFlags_ &&
      atlas->generation() == laidGeneration_)
    return;

  // All sizes and characters are requested before the single Build, and fonts are fetched after
  // it. The generation is also read after it, so a change made by this Build does not force
  // another layout.
  for (const MarkupRun& run : parsed_.runs) atlas->Request(FontAtlas::PixelsFor(run.size * scale), bold);
  for (const char32_t c : parsed_.text) atlas->RequestChar(c);
  atlas->Request(FontAtlas::PixelsFor(fontSize * scale), bold);  // the height of empty lines
  atlas->Build();
  laidRect_ = rectKey;
  laidScale_ = scale;
  laidFlags_ = flags;
  laidGeneration_ = atlas->generation();
  glyphs_.clear();
  advance_.clear();
  x_.clear();
  lines_.clear();
  preferred_ = glm::vec2(0.0f);
  const ImFont* baseFont = atlas->Get(FontAtlas::PixelsFor(fontSize * scale), bold);
  if (!baseFont) return;

  // Lines: glyphs go on at the cursor; past the width, the line breaks after its last space.
  const float width = rect.size().x;
  std::size_t lineStart = 0;
  float cursor = 0.0f;
  const auto closeLine = [&](std::size_t end) { lines_.push_back({lineStart, end, 0, 0, 0}); };
  for (const MarkupRun& run : parsed_.runs) {
    const ImFont* font = atlas->Get(FontAtlas::PixelsFor(run.size * scale), bold);
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const char32_t c = parsed_.text[i];
      if (c == U'\n') {
        // A line break adds no glyph, so from here on glyph indices fall behind the indices into
        // the parsed text.
        closeLine(glyphs_.size());
        lineStart = glyphs_.size();
        cursor = 0.0f;
        continue;
      }
      const float advance = font->GetCharAdvance(static_cast<ImWchar>(c > 0xFFFF ? 0xFFFD : c));
      // A space never starts a new line, and a line takes at least one glyph however narrow the
      // rect is.
      if (wrap && c != U' ' && cursor + advance > width && glyphs_.size() > lineStart) {
        std::size_t breakAt = glyphs_.size();
        for (std::size_t k = glyphs_.size(); k-- > lineStart;)
          if (glyphs_[k].codepoint == U' ') {
            breakAt = k + 1;
            break;
          }
        closeLine(breakAt);
        lineStart = breakAt;
        // With width 50 and advances of 10, "ab cdef" overflows at e: the break falls after the
        // space, c and d move from 30 and 40 to 0 and 10, and e lands at 20. Without a space the
        // word splits before the new glyph.
        const float shift = breakAt < glyphs_.size() ? x_[breakAt] : cursor;
        for (std::size_t k = breakAt; k < glyphs_.size(); ++k) x_[k] -= shift;
        cursor -= shift;
      }
      glyphs_.push_back({c, glm::vec2(0.0f), font, run.color});
      advance_.push_back(advance);
      x_.push_back(cursor);
      cursor += advance;
    }
  }
  closeLine(glyphs_.size());

  // Line boxes: the tallest font on each line sets its height and baseline.
  float total = 0.0f;
  for (Line& line : lines_) {
    line.height = baseFont->FontSize;
    line.ascent = baseFont->Ascent;
    // Only empty lines keep the base font's height; others start from zero so that a line of small
    // text can be lower.
    if (line.end > line.begin) line.height = line.ascent = 0.0f;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      line.height = std::max(line.height, glyphs_[k].font->FontSize);
      line.ascent = std::max(line.ascent, glyphs_[k].font->Ascent);
      // Spaces do not widen a line, so the one left at a wrap does not push centred or
      // right-aligned text aside.
      if (glyphs_[k].codepoint != U' ') line.width = std::max(line.width, x_[k] + advance_[k]);
    }
    total += line.height;
    preferred_.x = std::max(preferred_.x, line.width);
  }
  if (overflow == TextOverflow::Truncate) {
    float used = 0.0f;
    std::size_t keep = 0;
    // The half pixel forgives rounding: three 20-pixel lines still fit a rect 59.6 high.
    while (keep < lines_.size() && used + lines_[keep].height <= rect.size().y + 0.5f)
      used += lines_[keep++].height;
    lines_.resize(std::max<std::size_t>(keep, 0));
    glyphs_.resize(lines_.empty() ? 0 : lines_.back().end);
    total = used;
  }
  preferred_.y = total;

  // Negative when the text is taller than the rect; Middle then spills equally above and below.
  const float spare = rect.size().y - total;
  float top = rect.max.y - (vertical == VerticalAlign::Top      ? 0.0f
                            : vertical == VerticalAlign::Middle ? spare * 0.5f
                                                                : spare);
  for (const Line& line : lines_) {
    const float room = width - line.width;
    const float left = rect.min.x + (horizontal == HorizontalAlign::Left     ? 0.0f
                                     : horizontal == HorizontalAlign::Center ? room * 0.5f
                                                                             : room);
    for (std::size_t k = line.begin; k < line.end; ++k) {
      // Smaller fonts start lower so that baselines meet: in a line of ascent 30, a glyph of
      // ascent 20 drops by 10.
      PlacedGlyph& glyph = glyphs_[k];
      // Whole pixels keep the baked glyphs on the pixel grid (that is what makes them crisp).
      glyph.topLeft = glm::round(glm::vec2(left + x_[k], top - (line.ascent - glyph.font->Ascent)));
    }
    top -= line.height;
  }
}

}  // namespace whirl
