#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/scene/Scene.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

Text::Text() {
  raycastTarget = false;
  // A short label's layout fits the room made with it, so that the first drawing of one made
  // during play (a kill's "+1") allocates nothing.
  constexpr std::size_t glyphs = 16;
  parsed_.runs.reserve(2);
  glyphs_.reserve(glyphs);
  metrics_.reserve(glyphs);
  runFonts_.reserve(3);
  lines_.reserve(2);
}

void Text::Reparse() {
  if (parsedText_ == text && parsedSize_ == fontSize && parsedColor_ == color) return;
  MarkupText::Parse(text, color, fontSize, parsed_);
  parsedText_ = text;
  parsedSize_ = fontSize;
  parsedColor_ = color;
  laidFlags_ = -1;  // the layout is of the old text
}

void Text::Layout() {
  FontAtlas* atlas = scene().GetSystem<FontAtlas>();
  const RectTransform* rectTransform = GetComponent<RectTransform>();
  if (!atlas || !rectTransform) return;
  Reparse();
  const UiRect rect = rectTransform->screenRect();
  const float scale = rectTransform->unitScale().y;
  const glm::vec4 rectKey(rect.min, rect.max);
  // A scale out of range would shrink to nothing or not at all; NaN would lay out every frame.
  const float minScale = std::isnan(minFontScale) ? 0.5f : std::clamp(minFontScale, 0.0f, 1.0f);
  const int flags = static_cast<int>(horizontal) | static_cast<int>(vertical) << 2 |
                    static_cast<int>(wrap) << 4 | static_cast<int>(overflow) << 5 |
                    static_cast<int>(bold) << 6 | static_cast<int>(bestFit) << 7;
  if (rectKey == laidRect_ && scale == laidScale_ && flags == laidFlags_ && minScale == laidMinScale_ &&
      atlas->generation() == laidGeneration_)
    return;

  laidRect_ = rectKey;
  laidScale_ = scale;
  laidFlags_ = flags;
  laidMinScale_ = minScale;
  glyphs_.clear();
  lines_.clear();
  preferred_ = glm::vec2(0.0f);
  overflowed_ = brokeWord_ = false;
  fitScale_ = 1.0f;
  for (const char32_t c : parsed_.text) atlas->RequestChar(c);
  if (UseFonts(*atlas, scale, 1.0f)) {
    const glm::vec2 room = rect.size();
    bool fits = Flow(room, !bestFit);
    if (!fits && bestFit) fits = Shrink(*atlas, scale, room);
    overflowed_ = !fits;
    Place(rect);
  }
  laidGeneration_ = atlas->generation();
}

void Text::RequestSizes(FontAtlas& atlas) {
  const RectTransform* rectTransform = GetComponent<RectTransform>();
  if (!rectTransform) return;
  Reparse();
  const float scale = rectTransform->unitScale().y;
  // A pop eases back with an overshoot, a little below the size it rests at.
  const float high = std::isfinite(growsTo) ? std::clamp(growsTo, 1.0f, 4.0f) : 1.0f;
  const float low = high > 1.0f ? 0.9f : 1.0f;
  const auto request = [&](float size) { atlas.RequestRange(size * scale * low, size * scale * high, bold); };
  for (const MarkupRun& run : parsed_.runs) request(run.size);
  request(fontSize);
  for (const char32_t c : parsed_.text) atlas.RequestChar(c);
}

bool Text::UseFonts(FontAtlas& atlas, float scale, float factor) {
  const auto pixels = [&](float size) { return FontAtlas::PixelsFor(size * scale * factor); };
  for (const MarkupRun& run : parsed_.runs) atlas.Request(pixels(run.size), bold);
  atlas.Request(pixels(fontSize), bold);
  atlas.Build();
  const auto use = [&](float size) {
    const int drawn = pixels(size);
    const ImFont* font = atlas.Get(drawn, bold);
    return RunFont{font, font ? static_cast<float>(drawn) / font->FontSize : 1.0f};
  };
  runFonts_.clear();
  for (const MarkupRun& run : parsed_.runs) runFonts_.push_back(use(run.size));
  runFonts_.push_back(use(fontSize));
  return std::all_of(runFonts_.begin(), runFonts_.end(), [](const RunFont& run) { return run.font; });
}

void Text::PredictFonts(float scale, float factor) {
  for (std::size_t r = 0; r < runFonts_.size(); ++r) {
    const float size = r < parsed_.runs.size() ? parsed_.runs[r].size : fontSize;
    runFonts_[r].ratio =
        static_cast<float>(FontAtlas::PixelsFor(size * scale * factor)) / runFonts_[r].font->FontSize;
  }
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
    const RunFont face = runFonts_[r];
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const char32_t c = parsed_.text[i];
      if (c == U'\n') {
        closeLine(glyphs_.size());
        cursor = 0.0f;
        continue;
      }
      const float advance =
          face.font->GetCharAdvance(static_cast<ImWchar>(c > 0xFFFF ? 0xFFFD : c)) * face.ratio;
      if (wrap && c != U' ' && cursor + advance > room.x && glyphs_.size() > lineStart) {
        std::size_t breakAt = LastBreak(lineStart);
        if (breakAt == lineStart && breakWords) {
          breakAt = glyphs_.size();
          brokeWord_ = true;
        }
        // A word longer than the line stays whole on it: the line is too wide, so the text shrinks.
        if (breakAt > lineStart) {
          closeLine(breakAt);
          const float shift = breakAt < glyphs_.size() ? metrics_[breakAt].x : cursor;
          for (std::size_t k = breakAt; k < glyphs_.size(); ++k) metrics_[k].x -= shift;
          cursor -= shift;
        }
      }
      glyphs_.push_back({c, glm::vec2(0.0f), face.font, run.color, face.font->FontSize * face.ratio});
      metrics_.push_back({cursor, advance, face.font->FontSize * face.ratio, face.font->Ascent * face.ratio});
      cursor += advance;
    }
  }
  closeLine(glyphs_.size());

  // Line boxes: the tallest font on each line sets its height and baseline.
  const RunFont own = runFonts_.back();
  preferred_ = glm::vec2(0.0f);
  for (Line& line : lines_) {
    line.height = own.font->FontSize * own.ratio;
    line.ascent = own.font->Ascent * own.ratio;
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

// The fit sizes below the text's own size are tried from the top. A prediction from the metrics
// at full size picks the first to bake, so a text bakes the size it shows and seldom another; as
// the guess can be off by a pixel a glyph, a size it only just missed is baked and tried first.
bool Text::Shrink(FontAtlas& atlas, float scale, glm::vec2 room) {
  const float size = fontSize * scale;
  const std::span<const int> sizes = FontAtlas::FitSizes();
  const auto top = std::lower_bound(sizes.begin(), sizes.end(), FontAtlas::PixelsFor(size));
  const auto smallest = std::lower_bound(sizes.begin(), sizes.end(), laidMinScale_ * size,
                                         [](int pixels, float floor) { return pixels < floor; });
  if (top <= smallest) return Flow(room, true);
  const auto bake = [&](int pixels) {
    fitScale_ = static_cast<float>(pixels) / size;
    return UseFonts(atlas, scale, fitScale_);
  };
  auto pick = top - 1;
  bool nearMiss = false;
  for (; pick > smallest; --pick) {
    PredictFonts(scale, static_cast<float>(*pick) / size);
    if (Flow(room, false)) break;
    const float over = overflow == TextOverflow::Truncate ? preferred_.y / room.y : 0.0f;
    nearMiss = std::max(preferred_.x / room.x, over) < 1.05f;
  }
  if (nearMiss) {
    if (!bake(pick[1])) return false;
    if (Flow(room, false)) return true;
  }
  for (;; --pick) {
    if (!bake(*pick)) return false;
    if (Flow(room, false)) return true;
    if (pick == smallest) return Flow(room, true);
  }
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
