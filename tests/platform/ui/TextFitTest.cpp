// How a label fits its rect: lines break between words, and the label says when a word broke or
// the text is still too big.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

struct FitCase {
  const char* what;
  const char* text;
  glm::vec2 box;  // reference pixels; the font is 40
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  int lines = 1;
  bool overflowed = false;
  bool brokeWord = false;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

constexpr float size = 40.0f;
constexpr auto truncate = TextOverflow::Truncate;

class TextFit : public ::testing::TestWithParam<FitCase> {};

Text& MakeText(UiFixture& ui, const FitCase& c) {
  Text& text = ui.Widget("label", {0, 0}, c.box).gameObject().AddComponent<Text>();
  text.text = c.text;
  text.fontSize = size;
  text.wrap = c.wrap;
  text.overflow = c.overflow;
  return text;
}

// At the reference size and at half of it (where sizes round to other pixels).
TEST_P(TextFit, BreaksBetweenWordsAndSaysWhatDidNotFit) {
  const FitCase& c = GetParam();
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960)}) {
    SCOPED_TRACE(screen.x);
    UiFixture ui(screen);
    Text& text = MakeText(ui, c);
    EXPECT_EQ(text.lineCount(), c.lines);
    EXPECT_EQ(text.overflowed(), c.overflowed);
    EXPECT_EQ(text.brokeWord(), c.brokeWord);

    const UiRect rect = text.GetComponent<RectTransform>()->screenRect();
    if (!c.overflowed) {
      EXPECT_LE(text.preferredSize().x, rect.size().x);
      if (c.overflow == truncate) {
        EXPECT_LE(text.preferredSize().y, rect.size().y + 0.5f);
      }
      for (const PlacedGlyph& glyph : text.glyphs()) EXPECT_GE(glyph.topLeft.x, rect.min.x - 0.5f);
    }
  }
}

const char* const longWord = "Чувствительность";  // 330 reference pixels wide at 40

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
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "a_word_longer_than_the_line_breaks",
                .text = longWord,
                .box = {250, 100},
                .lines = 2,
                .brokeWord = true},
        FitCase{.what = "a_glyph_wider_than_the_rect_overflows",
                .text = "W",
                .box = {10, 100},
                .overflowed = true},
        FitCase{.what = "too_tall_truncated_drops_lines",
                .text = "a\nb\nc\nd\ne",
                .box = {300, 100},
                .overflow = truncate,
                .lines = 2,
                .overflowed = true},
        FitCase{.what = "too_tall_may_run_over", .text = "a\nb\nc\nd\ne", .box = {300, 150}, .lines = 5},
        FitCase{.what = "unwrapped_too_wide_overflows",
                .text = "one two three four five",
                .box = {300, 100},
                .wrap = false,
                .overflowed = true}),
    [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.what); });

}  // namespace
}  // namespace whirl
