/*
 * Checks the path from a label's string to glyphs on screen, and the pictures drawn beside it.
 * Markup is parsed into runs of one colour and size over a text without its tags; Text lays these
 * out in its rect at the canvas scale, and measuring follows any change to its fields or to the
 * window. UiImage is tested by the rect and texture coordinates it would draw, SpriteLibrary by
 * which sprites it makes, shares or replaces. No picture is compared with a stored one.
 */
#include <memory>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/log/Log.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// The text is UTF-32, so a run is compared by characters whatever their length in UTF-8.
struct RunExpect {
  std::u32string text;
  glm::vec4 color;
  float size;
};

// The runs are listed in text order, and the whole list has to match, not just a part of it.
struct MarkupCase {
  const char* what;
  const char* markup;
  std::vector<RunExpect> runs;
};
// Lets GoogleTest print the case by name.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.what; }

// White with an alpha of 1 is the default colour passed to the parser, so it marks text no colour
// tag has touched.
const glm::vec4 white(1), red(1, 0, 0, 1);

// Supplies the parameter type to the test below and keeps no state.
class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoRuns) {
  const MarkupCase& c = GetParam();
  ParsedMarkup parsed;
  MarkupText::Parse(c.markup, white, 40.0f, parsed);
  // Has to be an assertion: with fewer runs than expected, the loop would index past the end.
  ASSERT_EQ(parsed.runs.size(), c.runs.size());
  for (std::size_t i = 0; i < c.runs.size(); ++i) {
    const MarkupRun& run = parsed.runs[i];
    // A run is the half-open range from begin to end of the parsed text, from which recognised
    // tags are gone.
    EXPECT_EQ(parsed.text.substr(run.begin, run.end - run.begin), c.runs[i].text) << i;
    EXPECT_EQ(run.color, c.runs[i].color) << i;
    EXPECT_EQ(run.size, c.runs[i].size) << i;
  }
}

// Recognised tags vanish and set the runs' style; a size inside a colour keeps that colour.
// Whatever cannot be used, such as an unknown tag, a colour with bad digits or a closing tag with
// nothing open, stays in the text as typed. The alpha 80 is hexadecimal, so 128 / 255.
INSTANTIATE_TEST_SUITE_P(
    Tags, Markup,
    ::testing::Values(
        MarkupCase{"plain", "Play", {{U"Play", white, 40}}},
        MarkupCase{"hex_colour",
                   "a<color=#FF0000>b</color>c",
                   {{U"a", white, 40}, {U"b", red, 40}, {U"c", white, 40}}},
        MarkupCase{"hex_with_alpha", "<color=#00FF0080>x</color>", {{U"x", {0, 1, 0, 128.0f / 255.0f}, 40}}},
        MarkupCase{"named_and_nested_size",
                   "<color=red>a<size=80>b</size></color>",
                   {{U"a", red, 40}, {U"b", red, 80}}},
        MarkupCase{"line_break_kept", "one\ntwo", {{U"one\ntwo", white, 40}}},
        MarkupCase{"unknown_tag_shows", "<b>x</b>", {{U"<b>x</b>", white, 40}}},
        MarkupCase{"bad_colour_shows", "<color=#GG0000>x", {{U"<color=#GG0000>x", white, 40}}},
        MarkupCase{"stray_close_shows", "x</color>", {{U"x</color>", white, 40}}},
        MarkupCase{"utf8_letters", "Şğı Привет", {{U"Şğı Привет", white, 40}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& row) { return std::string(row.param.what); });

TEST(MarkupText, AnEscapedHostileNameShowsLiterally) {
  // The name already holds an escape sequence, so Escape must protect that as well as the tags, or
  // parsing would turn it into a bracket.
  const std::string name = MarkupText::Escape("<color=red>&lt;<size=200>Boss");
  ParsedMarkup parsed;
  MarkupText::Parse("<color=#FFFF00>" + name + "</color> wins", white, 40.0f, parsed);
  EXPECT_EQ(parsed.text, U"<color=red>&lt;<size=200>Boss wins");
  // No run may have taken the name's size of 200, and the first must have the yellow of the real
  // tag, not the name's red.
  for (const MarkupRun& run : parsed.runs) EXPECT_EQ(run.size, 40.0f);
  EXPECT_EQ(parsed.runs.front().color, glm::vec4(1, 1, 0, 1));
}

TEST(Text, MeasuresHeadlessAtTheScaledPixelSize) {
  UiFixture ui({540, 960});
  RectTransform& rect = ui.Widget("label", {0, 0}, {1000, 200});
  Text& text = rect.gameObject().AddComponent<Text>();
  text.text = "Play";
  text.fontSize = 80.0f;
  const glm::vec2 half = text.preferredSize();
  // A width of zero would let the comparison with the doubled width below pass without any text
  // measured.
  ASSERT_GT(half.x, 0.0f);
  // 80 reference pixels at scale 0.5 bake at 40 screen pixels: the line is that tall.
  EXPECT_NEAR(half.y, 40.0f, 1.0f);
  // The label itself is not touched; the next measurement has to notice the new scale.
  ui.events.SetScreenSize({1080, 1920});
  const glm::vec2 full = text.preferredSize();
  EXPECT_NEAR(full.y, 80.0f, 1.0f);
  // Twice the width within 4 pixels: the two sizes are baked separately, so the glyph widths need
  // not double exactly.
  EXPECT_NEAR(full.x, half.x * 2.0f, 4.0f);
  // Every glyph lies inside the rect when it fits.
  const UiRect r = rect.screenRect();
  for (const PlacedGlyph& g : text.glyphs()) {
    EXPECT_GE(g.topLeft.x, r.min.x);
    EXPECT_LE(g.topLeft.y, r.max.y);
  }
}

TEST(Text, WrapsAtSpacesAndTruncatesBelowTheRect) {
  UiFixture ui;
  RectTransform& rect = ui.Widget("label", {0, 0}, {300, 100});
  Text& text = rect.gameObject().AddComponent<Text>();
  text.fontSize = 40.0f;
  text.bestFit = false;  // it would shrink the long line and the five lines to fit
  text.text = "one two three four five";
  EXPECT_GT(text.lineCount(), 1);
  EXPECT_LE(text.preferredSize().x, 300.0f);
  text.wrap = false;
  EXPECT_EQ(text.lineCount(), 1);
  // With wrapping off the same text runs past the 300 wide rect, which shows the limit above came
  // from the wrapping.
  EXPECT_GT(text.preferredSize().x, 300.0f);
  text.wrap = true;
  text.text = "a\nb\nc\nd\ne";
  EXPECT_EQ(text.lineCount(), 5);
  text.overflow = TextOverflow::Truncate;
  EXPECT_EQ(text.lineCount(), 2);  // two 40-pixel lines fit in 100
  // Dropped lines leave no glyphs behind: one for a, one for b, and none for the line breaks.
  EXPECT_EQ(text.glyphs().size(), 2u);
}

TEST(Text, ASizeTagGrowsItsLine) {
  UiFixture ui;
  Text& text = ui.Widget("label", {0, 0}, {1000, 400}).gameObject().AddComponent<Text>();
  text.fontSize = 30.0f;
  text.text = "small\n<size=90>big</size>";
  // A line is as tall as its largest run, so 30 and 90 add up to 120.
  EXPECT_NEAR(text.preferredSize().y, 120.0f, 2.0f);
}

TEST(Text, AlignsItsLinesInsideTheRect) {
  UiFixture ui;
  RectTransform& rect = ui.Widget("label", {0, 0}, {600, 300});
  Text& text = rect.gameObject().AddComponent<Text>();
  text.text = "Coins";
  const UiRect r = rect.screenRect();
  struct Row {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float left;  // where the line starts, as a fraction of the spare width
    float down;  // how far the block starts below the top, as a fraction of the spare height
  };
  for (const Row& row : {Row{HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 0.0f},
                         Row{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                         Row{HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 1.0f}}) {
    text.horizontal = row.horizontal;
    text.vertical = row.vertical;
    // What the text leaves free in the rect is shared out by the fractions. Centred, half of the
    // free width lies to the left; y points up, so the way down is subtracted from the top edge.
    const glm::vec2 size = text.preferredSize();
    const PlacedGlyph& first = text.glyphs().front();
    EXPECT_NEAR(first.topLeft.x, r.min.x + (r.size().x - size.x) * row.left, 1.5f);
    EXPECT_NEAR(first.topLeft.y, r.max.y - (r.size().y - size.y) * row.down, 1.5f);
  }
}

TEST(UiImage, FillAmountCutsTheRectFromTheChosenEnd) {
  UiFixture ui;
  UiImage& image = ui.Widget("bar", {0, 0}, {400, 100}).gameObject().AddComponent<UiImage>();
  glm::vec2 uvMin, uvMax;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.25f;
  UiRect r = image.FilledRect(uvMin, uvMax);
  EXPECT_FLOAT_EQ(r.size().x, 100.0f);
  // The 400 wide bar is centred at 540 and spans 340 to 740. A quarter is 100 pixels, cut from the
  // left.
  EXPECT_FLOAT_EQ(r.min.x, 340.0f);
  EXPECT_FLOAT_EQ(uvMax.x, 0.25f);
  image.fillFromEnd = true;
  r = image.FilledRect(uvMin, uvMax);
  EXPECT_FLOAT_EQ(r.max.x, 740.0f);
  // Filled from the other end, the same quarter keeps the right edge, and the texture coordinates
  // start at 0.75. The picture is cut along with the rect, not squeezed into it.
  EXPECT_FLOAT_EQ(uvMin.x, 0.75f);
  image.fillMethod = FillMethod::Vertical;
  image.fillFromEnd = false;
  image.fillAmount = 2.0f;  // clamped
  // An amount of 2 counts as 1, so the full height of 100 comes back.
  EXPECT_FLOAT_EQ(image.FilledRect(uvMin, uvMax).size().y, 100.0f);
}

TEST(UiImage, PreserveAspectFitsTheSpriteInsideTheRect) {
  UiFixture ui;
  UiImage& image = ui.Widget("icon", {0, 0}, {400, 100}).gameObject().AddComponent<UiImage>();
  image.sprite = "crown";
  image.preserveAspect = true;
  const UiRect r = image.pictureRect();
  // The crown's picture is square, so the height of 100 limits it to 100 x 100, and it stays
  // centred in the wider rect.
  EXPECT_FLOAT_EQ(r.size().x, 100.0f);
  EXPECT_FLOAT_EQ(r.center().x, 540.0f);
}

TEST(SpriteLibrary, GeneratesTheNamedSpritesAndMarksUnknownOnes) {
  SpriteLibrary library;
  for (const char* name : {"crown", "sword", "vibrate_on", "vibrate_off", "coin", "lock", "arrow_left",
                           "arrow_right", "bulb", "circle", "panel", "button", "badge", "star"}) {
    const Sprite& sprite = library.Get(name);
    // The texture is dereferenced just below, so a missing one must end the test here.
    ASSERT_TRUE(sprite.texture) << name;
    // Drawn, not blank: some pixels opaque, some clear (except the full panels).
    int opaque = 0;
    // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 reads the
    // alphas alone.
    for (std::size_t i = 3; i < sprite.texture->pixels().size(); i += 4)
      opaque += sprite.texture->pixels()[i] > 200;
    EXPECT_GT(opaque, 500) << name;
  }
  EXPECT_NE(library.Get("crown").texture, library.Get("sword").texture);
  // Compares the pixels themselves, since two separate textures could still hold the same picture.
  EXPECT_NE(library.Get("vibrate_on").texture->pixels(), library.Get("vibrate_off").texture->pixels());
  LogCapture log;
  // Unknown names share one placeholder object, hence the comparison of addresses.
  EXPECT_EQ(&library.Get("no_such"), &library.placeholder());
  // Asked for again on purpose: the warning must come once per name, not once per lookup.
  library.Get("no_such");
  int lines = 0;
  for (const LogLine& line : log.lines()) lines += line.message.find("no_such") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(SpriteLibrary, APaintedSpriteIsPaintedOnceWhenFirstAskedForUnderItsName) {
  SpriteLibrary library;
  int paintings = 0;
  // A 1 x 1 sprite under the same name, so the width of 4 checked at the end tells which of the
  // two was returned.
  library.Add(Sprite{"dot", std::make_shared<Texture>(1, 1), glm::vec4(0.0f)});
  library.AddPainted("dot", [&paintings] {
    ++paintings;
    return Sprite{"", std::make_shared<Texture>(4, 4), glm::vec4(0.0f)};
  });
  // The name counts as present while its painter has not yet run.
  EXPECT_TRUE(library.Has("dot"));
  EXPECT_EQ(paintings, 0) << "nothing is painted before it is asked for";
  const Sprite& dot = library.Get("dot");
  // The second lookup returns the same object and leaves the count at 1, so the first painting is
  // kept.
  EXPECT_EQ(&library.Get("dot"), &dot);
  EXPECT_EQ(paintings, 1);
  // The sprite goes by the name it was registered under, whatever its painter put there.
  EXPECT_EQ(dot.name, "dot");
  EXPECT_EQ(dot.texture->width(), 4) << "the painted one replaces the sprite added before it";
}

}  // namespace
}  // namespace whirl
