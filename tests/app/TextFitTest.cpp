// How a laid-out text fits its rect: too wide even at its smallest size, cut at the bottom, or lines
// running over its rect's top and bottom is an overflow; a line broken inside a word is told from
// one broken at a space, after a hyphen or at a line feed.
#include "app/TextFit.h"

#include <string>

#include <gtest/gtest.h>

#include "../platform/ui/UiFixture.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

struct FitCase {
  const char* name;
  const char* markup;
  glm::vec2 rect;  // screen pixels: the fixture's canvas is at scale 1
  bool wrap;
  TextOverflow overflow;
  int lines;  // as laid out, so that each case is the layout it says
  bool overflowed;
  bool brokeWord;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class TextFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFits, AsItsRectAndItsLineBreaksSay) {
  const FitCase& c = GetParam();
  UiFixture ui;
  Text& text = ui.Widget("Label", {0.0f, 0.0f}, c.rect).gameObject().AddComponent<Text>();
  text.text = c.markup;
  text.fontSize = 60.0f;
  text.wrap = c.wrap;
  text.overflow = c.overflow;
  const TextFit fit = FitOf(text);
  EXPECT_EQ(text.lineCount(), c.lines);
  EXPECT_EQ(fit.overflowed, c.overflowed);
  EXPECT_EQ(fit.brokeWord, c.brokeWord);
}

constexpr TextOverflow spill = TextOverflow::Overflow, cut = TextOverflow::Truncate;

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextFits,
    ::testing::Values(
        FitCase{"fits", "Play", {400, 100}, true, spill, 1, false, false},
        FitCase{"wrapped_at_a_space", "Two words", {260, 140}, true, spill, 2, false, false},
        FitCase{"too_wide_at_half_size", "Far too long for it", {200, 100}, false, spill, 1, true, false},
        // Text itself counts only what is too wide for its rect; lines over the top and bottom show.
        FitCase{"lines_over_the_edges", "one two three four", {200, 70}, true, spill, 4, true, false},
        FitCase{"shrunk_into_its_cut", "one two three four", {200, 70}, true, cut, 2, false, false},
        FitCase{
            "cut_at_half_size", "one two three four five six seven", {200, 70}, true, cut, 2, true, false},
        FitCase{"word_too_long_at_half_size", "Unbreakableness", {150, 400}, true, spill, 2, false, true},
        FitCase{"broken_after_a_hyphen", "Semi-final", {200, 400}, true, spill, 2, false, false},
        FitCase{"line_feed", "ab\ncd", {400, 200}, true, spill, 2, false, false}),
    [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace whirl
