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
  const int flags = static_cast<int>(horizontal) | static_cast<int>(vertical) << 2 |
                    static_cast<int>(wrap) << 4 | static_cast<int>(overflow) << 5 |
                    static_cast<int>(bold) << 6;
  if (!styleChanged && rectKey == laidRect_ && scale == laidScale_ && flags == laidFlags_ &&
      atlas->generation() == laidGeneration_)
    return;

  laidRect_ = rectKey;
  laidScale_ = scale;
  laidFlags_ = flags;
  glyphs_.clear();
  lines_.clear();
  preferred_ = glm::vec2(0.0f);
  overflowed_ = brokeWord_ = false;
  for (const char32_t c : parsed_.text) atlas->RequestChar(c);
  if (UseFonts(*atlas, scale)) {
    overflowed_ = !Flow(rect.size(), true);
    Place(rect);
  }
  laidGeneration_ = atlas->generation();
}

bool Text::UseFonts(FontAtlas& atlas, float scale) {
  const auto pixels = [&](float size) { return FontAtlas::PixelsFor(size * scale); };
  for (const MarkupRun& run : parsed_.runs) atlas.Request(pixels(run.size), bold);
  atlas.Request(pixels(fontSize), bold);
  atlas.Build();
  runFonts_.clear();
  for (const MarkupRun& run : parsed_.runs) runFonts_.push_back(atlas.Get(pixels(run.size), bold));
  runFonts_.push_back(atlas.Get(pixels(fontSize), bold));
  return std::all_of(runFonts_.begin(), runFonts_.end(), [](const ImFont* font) { return font; });
}

std::size_t Text::LastBreak(std::size_t lineStart) const {
  for (std::size_t k = glyphs_.size(); k > lineStart; --k) {
    const char32_t c = glyphs_[k - 1].codepoint;
    if (c == U' ') return k;
    // After a hyphen or a slash inside a word ("Wi-Fi", "on/off"), not after a leading minus.
    if ((c == U'-' || c == U'/') && k - 1 > lineStart && glyphs_[k - 2].codepoint != U' ') return k;
  }
  return lineStart;
}

bool Text::Flow(glm::vec2 room, bool breakWords) {
  glyphs_.clear();
  metrics_.clear();
  lines_.clear();
  brokeWord_ = false;
  // Glyphs go on at the cursor; past the width, the line breaks at its last break opportunity.
  std::size_t lineStart = 0;
  float cursor = 0.0f;
  const auto closeLine = [&](std::size_t end) {
    lines_.push_back({lineStart, end, 0, 0, 0});
    lineStart = end;
  };
  for (std::size_t r = 0; r < parsed_.runs.size(); ++r) {
    const MarkupRun& run = parsed_.runs[r];
    const ImFont* font = runFonts_[r];
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const char32_t c = parsed_.text[i];
      if (c == U'\n') {
        closeLine(glyphs_.size());
        cursor = 0.0f;
        continue;
      }
      const float advance = font->GetCharAdvance(static_cast<ImWchar>(c > 0xFFFF ? 0xFFFD : c));
      if (wrap && c != U' ' && cursor + advance > room.x && glyphs_.size() > lineStart) {
        std::size_t breakAt = LastBreak(lineStart);
        if (breakAt == lineStart && breakWords) {
          breakAt = glyphs_.size();
          brokeWord_ = true;
        }
        // Without leave to break it, a word longer than the line stays whole and the line too wide.
        if (breakAt > lineStart) {
          closeLine(breakAt);
          const float shift = breakAt < glyphs_.size() ? metrics_[breakAt].x : cursor;
          for (std::size_t k = breakAt; k < glyphs_.size(); ++k) metrics_[k].x -= shift;
          cursor -= shift;
        }
      }
      glyphs_.push_back({c, glm::vec2(0.0f), font, run.color});
      metrics_.push_back({cursor, advance, font->FontSize, font->Ascent});
      cursor += advance;
    }
  }
  closeLine(glyphs_.size());

  // Line boxes: the tallest font on each line sets its height and baseline.
  const ImFont* own = runFonts_.back();
  preferred_ = glm::vec2(0.0f);
  for (Line& line : lines_) {
    line.height = own->FontSize;
    line.ascent = own->Ascent;
    if (line.end > line.begin) line.height = line.ascent = 0.0f;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Metrics& glyph = metrics_[k];
      line.height = std::max(line.height, glyph.height);
      line.ascent = std::max(line.ascent, glyph.ascent);
      if (glyphs_[k].codepoint != U' ') line.width = std::max(line.width, glyph.x + glyph.advance);
    }
    preferred_.y += line.height;
    preferred_.x = std::max(preferred_.x, line.width);
  }
  return preferred_.x <= room.x && (overflow == TextOverflow::Overflow || preferred_.y <= room.y + 0.5f);
}

void Text::Place(const UiRect& rect) {
  if (overflow == TextOverflow::Truncate) {
    float used = 0.0f;
    std::size_t keep = 0;
    while (keep < lines_.size() && used + lines_[keep].height <= rect.size().y + 0.5f)
      used += lines_[keep++].height;
    lines_.resize(keep);
    glyphs_.resize(lines_.empty() ? 0 : lines_.back().end);
    preferred_.y = used;
  }
  const float spare = rect.size().y - preferred_.y;
  float top = rect.max.y - (vertical == VerticalAlign::Top      ? 0.0f
                            : vertical == VerticalAlign::Middle ? spare * 0.5f
                                                                : spare);
  for (const Line& line : lines_) {
    const float room = rect.size().x - line.width;
    const float left = rect.min.x + (horizontal == HorizontalAlign::Left     ? 0.0f
                                     : horizontal == HorizontalAlign::Center ? room * 0.5f
                                                                             : room);
    for (std::size_t k = line.begin; k < line.end; ++k) {
      // Whole pixels keep the baked glyphs on the pixel grid (that is what makes them crisp).
      glyphs_[k].topLeft =
          glm::round(glm::vec2(left + metrics_[k].x, top - (line.ascent - metrics_[k].ascent)));
    }
    top -= line.height;
  }
}

}  // namespace whirl
