// How a label fits its rect: too big, it shrinks as a whole to the largest size that fits; its
// lines break between words; and it says when a word broke or the text is still too big.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

/// The size a text settles on.
enum class Settles { AsIs, Smaller, AtMinimum };

// The first fields set up the label, the ones from settles on say what is expected. The defaults
// describe a one-line text that fits, so a case names just what differs; its designated
// initialisers must keep the order of declaration.
struct FitCase {
  const char* what;
  const char* text;
  glm::vec2 box;  // reference pixels; the font is 40
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  bool bestFit = true;
  float minFontScale = 0.5f;
  Settles settles = Settles::AsIs;
  int lines = 1;
  bool overflowed = false;
  bool brokeWord = false;
};
// Names the case in GoogleTest's messages instead of dumping its bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

// In reference pixels. The case boxes are chosen against this size, so changing it shifts which of
// them fit.
constexpr float size = 40.0f;
constexpr auto truncate = TextOverflow::Truncate;

// Exists to bind FitCase to the parameterised test; it holds no state.
class TextFit : public ::testing::TestWithParam<FitCase> {};

// Each call adds another label to the same fixture, which owns it, so the returned reference must
// not outlive the fixture.
Text& MakeText(UiFixture& ui, const FitCase& c) {
  Text& text = ui.Widget("label", {0, 0}, c.box).gameObject().AddComponent<Text>();
  text.text = c.text;
  text.fontSize = size;
  text.wrap = c.wrap;
  text.overflow = c.overflow;
  text.bestFit = c.bestFit;
  text.minFontScale = c.minFontScale;
  return text;
}

/// The smallest fit size a text of `pixels` may take with the minimum `scale`.
int SmallestSize(float pixels, float scale) {
  // The sizes are in ascending order, so the first one found is the smallest at or above the
  // minimum: the limit rounds up to a fit size, not below it. One that large has to exist, as the
  // iterator is dereferenced unchecked.
  const std::span<const int> sizes = FontAtlas::FitSizes();
  return *std::find_if(sizes.begin(), sizes.end(), [&](int s) { return s >= scale * pixels; });
}

// At the reference size and at half of it (where sizes round to other pixels).
TEST_P(TextFit, BreaksBetweenWordsAtTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960)}) {
    SCOPED_TRACE(screen.x);
    UiFixture ui(screen);
    Text& text = MakeText(ui, c);
    // 40 pixels in the first window, 20 in the second.
    const float pixels = size * ui.canvas.scaleFactor();
    // Mirrors how the text is expected to read its minimum: NaN counts as 0.5, and 2.0 as 1.0,
    // which leaves no room to shrink. NaN needs its own test because std::min(nan, 1.0f) returns
    // nan.
    const float minScale = std::isnan(c.minFontScale) ? 0.5f : std::min(c.minFontScale, 1.0f);
    switch (c.settles) {
      case Settles::AsIs:
        EXPECT_EQ(text.fitScale(), 1.0f);
        break;
      // Strictly between the two ends: smaller than asked, yet not pushed down to the minimum,
      // which is the next case.
      case Settles::Smaller:
        EXPECT_LT(text.fitScale(), 1.0f);
        EXPECT_GT(text.fitScale() * pixels, SmallestSize(pixels, minScale));
        break;
      case Settles::AtMinimum:
        EXPECT_FLOAT_EQ(text.fitScale() * pixels, SmallestSize(pixels, minScale));
        break;
    }
    EXPECT_EQ(text.lineCount(), c.lines);
    EXPECT_EQ(text.overflowed(), c.overflowed);
    EXPECT_EQ(text.brokeWord(), c.brokeWord);

    const UiRect rect = text.GetComponent<RectTransform>()->screenRect();
    // A text that reports overflow may stick out of its rect, so its bounds are checked only when
    // it claims to fit.
    if (!c.overflowed) {
      EXPECT_LE(text.preferredSize().x, rect.size().x);
      // Height is a limit just for truncated text, since the other mode may run on below the rect.
      // The half pixel allows for rounding.
      if (c.overflow == truncate) {
        EXPECT_LE(text.preferredSize().y, rect.size().y + 0.5f);
      }
      for (const PlacedGlyph& glyph : text.glyphs()) EXPECT_GE(glyph.topLeft.x, rect.min.x - 0.5f);
    }
    if (c.settles == Settles::Smaller) {
      // One fit size larger, as it is, would not fit.
      const std::span<const int> sizes = FontAtlas::FitSizes();
      // The product may come out as 29.9999 for a size of 30. Cutting it to 29 would make
      // upper_bound find 30 again, the size already shown, instead of the next one up.
      const int shown = static_cast<int>(std::lround(text.fitScale() * pixels));
      FitCase larger = c;
      // With best fit on, the second label would shrink as well and prove nothing.
      larger.bestFit = false;
      Text& bigger = MakeText(ui, larger);
      // The next fit size is in screen pixels while fontSize is in reference pixels, hence the
      // division by the canvas scale.
      bigger.fontSize =
          static_cast<float>(*std::upper_bound(sizes.begin(), sizes.end(), shown)) / ui.canvas.scaleFactor();
      EXPECT_TRUE(bigger.overflowed() || bigger.brokeWord()) << bigger.fontSize;
    }
  }
}

// Serves the one case where the minimum is not a number; it expects the same result as the case
// that uses the default 0.5.
const float nan = std::numeric_limits<float>::quiet_NaN();
// The boxes follow from this width. To fit 250 the word needs about 0.76 of its size, above the
// minimum of 0.5, so it shrinks; to fit 120 it needs 0.36, so it stops at the minimum, still about
// 165 wide, and breaks.
const char* const longWord = "Чувствительность";  // 330 reference pixels wide at 40

// The line counts follow from the heights. Five lines in 150 leave 30 pixels each, so the
// truncated text shrinks. Ten lines in 90 stop at the minimum of 20 pixels, where four fit. With
// best fit off, two lines of 40 fit in 100. Where truncation is not set, a text that is merely too
// tall keeps its size and does not count as overflowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFit,
    ::testing::Values(
        FitCase{.what = "fits_as_is", .text = "Play", .box = {300, 100}},
        FitCase{
            .what = "words_wrap_at_spaces", .text = "one two three four five", .box = {300, 300}, .lines = 2},
        FitCase{.what = "a_hyphen_is_a_break", .text = "well-known", .box = {150, 100}, .lines = 2},
        FitCase{.what = "a_slash_is_a_break", .text = "yes/no/maybe", .box = {150, 100}, .lines = 2},
        FitCase{.what = "a_leading_minus_is_not_a_break",
                .text = "-1000000",
                .box = {150, 100},
                .bestFit = false,
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "a_long_word_shrinks_rather_than_breaks",
                .text = longWord,
                .box = {250, 100},
                .settles = Settles::Smaller},
        FitCase{.what = "a_word_too_long_at_the_minimum_breaks",
                .text = longWord,
                .box = {120, 200},
                .settles = Settles::AtMinimum,
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "without_best_fit_a_long_word_breaks",
                .text = longWord,
                .box = {250, 100},
                .bestFit = false,
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "a_glyph_wider_than_the_rect_overflows",
                .text = "W",
                .box = {10, 100},
                .settles = Settles::AtMinimum,
                .overflowed = true},
        FitCase{.what = "too_tall_truncated_shrinks",
                .text = "a\nb\nc\nd\ne",
                .box = {300, 150},
                .overflow = truncate,
                .settles = Settles::Smaller,
                .lines = 5},
        FitCase{.what = "truncated_at_the_minimum_drops_lines",
                .text = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj",
                .box = {300, 90},
                .overflow = truncate,
                .settles = Settles::AtMinimum,
                .lines = 4,
                .overflowed = true},
        FitCase{.what = "truncated_without_best_fit_drops_lines",
                .text = "a\nb\nc\nd\ne",
                .box = {300, 100},
                .overflow = truncate,
                .bestFit = false,
                .lines = 2,
                .overflowed = true},
        FitCase{.what = "too_tall_may_run_over", .text = "a\nb\nc\nd\ne", .box = {300, 150}, .lines = 5},
        FitCase{.what = "unwrapped_shrinks_to_its_width",
                .text = "one two three four five",
                .box = {300, 100},
                .wrap = false,
                .settles = Settles::Smaller},
        FitCase{.what = "unwrapped_without_best_fit_overflows",
                .text = "one two three four five",
                .box = {300, 100},
                .wrap = false,
                .bestFit = false,
                .overflowed = true},
        FitCase{.what = "a_minimum_above_one_keeps_the_size",
                .text = longWord,
                .box = {250, 100},
                .minFontScale = 2.0f,
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "a_nan_minimum_is_a_half",
                .text = longWord,
                .box = {120, 200},
                .minFontScale = nan,
                .settles = Settles::AtMinimum,
                .lines = 2,
                .brokeWord = true}),
    [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.what); });

TEST(TextFit, EveryRunShrinksByTheSameFactor) {
  UiFixture ui;
  Text& text = ui.Widget("label", {0, 0}, {200, 200}).gameObject().AddComponent<Text>();
  text.fontSize = size;
  text.wrap = false;
  text.text = "<size=80>Big</size> small";
  // An assertion, because at scale 1 the font checks below would pass without showing that
  // anything shrank.
  ASSERT_LT(text.fitScale(), 1.0f);
  EXPECT_FALSE(text.overflowed());
  // The first glyph belongs to the tagged run and the last to the plain one.
  const ImFont* big = text.glyphs().front().font;
  const ImFont* small = text.glyphs().back().font;
  // One factor is applied to 80 and to 40, and each product is then rounded to pixels on its own,
  // so the runs keep their proportion apart from that rounding.
  EXPECT_EQ(big->FontSize, FontAtlas::PixelsFor(80.0f * text.fitScale()));
  EXPECT_EQ(small->FontSize, FontAtlas::PixelsFor(size * text.fitScale()));
}

// Many texts of many lengths and sizes shrink onto the few shared fit sizes, and once laid out
// they bake nothing more.
TEST(TextFit, ShrunkTextsShareAFewBakedSizes) {
  UiFixture ui;
  const FontAtlas& atlas = *ui.scene.GetSystem<FontAtlas>();
  const float sizes[] = {30, 36, 44, 50, 64, 80};
  // Cyrillic, accented Latin, a hyphen and a slash, so the cuts meet letters of several bytes as
  // well as the break characters.
  const std::string words = "Чувствительность Récompense Случайный well-known on/off";
  std::vector<Text*> texts;
  for (const float fontSize : sizes)
    for (std::size_t end = 1, characters = 0; end <= words.size(); ++end) {
      // Every length, cut between characters, in boxes of a few widths.
      if (end < words.size() && (words[end] & 0xC0) == 0x80) continue;
      // The count starts anew for each font size, and the widths cycle through 250, 300, 350, 400
      // and 200.
      const float width = 200.0f + 50.0f * static_cast<float>(++characters % 5);
      for (const bool wrap : {true, false}) {
        Text& text = ui.Widget("label", {0, 0}, {width, 120}).gameObject().AddComponent<Text>();
        text.fontSize = fontSize;
        text.wrap = wrap;
        // Wrapped labels are held by the box's height too, unwrapped ones by its width alone, so
        // both ways of shrinking add sizes.
        text.overflow = wrap ? TextOverflow::Truncate : TextOverflow::Overflow;
        text.text = words.substr(0, end);
        // Laying out here makes the label ask the atlas for its sizes before they are counted.
        text.Layout();
        texts.push_back(&text);
      }
    }
  // Their own 6 sizes and at most the 23 fit sizes from 15 to 79 pixels (stepping through every
  // pixel, these texts bake 41).
  EXPECT_LE(atlas.sizeCount(), 29u);
  const std::uint64_t generation = atlas.generation();
  // A second pass over the same labels finds its sizes already baked; a changed generation would
  // mean another bake.
  for (Text* text : texts) text->Layout();
  EXPECT_EQ(atlas.generation(), generation);
}

}  // namespace
}  // namespace whirl
