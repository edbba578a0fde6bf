/*
 * Checks which player names are accepted and that an accepted name is drawn as literal text, never
 * as markup. One table feeds strings straight to the acceptance rule. Another sends hostile
 * strings through a fresh player record and, where the record takes them, on to a label and a
 * marked-up sentence. The shipped opponent names are held to the same rule and the same name
 * field. Names are stored raw and escaped only when shown, so the rule and the escaping have to
 * hold together.
 */
#include "data/DisplayName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/files/TempFolder.h"
#include "../platform/ui/UiFixture.h"
#include "DataRun.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/Text.h"
#include "progression/Tovo.h"

namespace whirl {
namespace {

// The text is a std::string, not a char pointer, so that a case can carry an embedded NUL.
struct NameCase {
  const char* name;
  std::string text;
  bool acceptable;
};

// Makes a failure print the case's name instead of raw bytes, some of which are not valid UTF-8.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DisplayNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameRule, Decides) {
  EXPECT_EQ(DisplayName::IsAcceptable(GetParam().text), GetParam().acceptable);
}

// The limit counts characters, not bytes: the sixteen accented letters take 32 bytes and the
// sixteen wide ones 48, yet both pass, while seventeen ASCII letters fail. The NUL case passes its
// length, 5, because construction from a bare literal would stop at "Ana". Some literals are split
// before "Ana" because A is a hex digit and would be read as part of the preceding \x escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNameRule,
    ::testing::Values(NameCase{"Plain", "Ana", true},
                      NameCase{"SixteenAccentedCharacters", "ÉéÈèÊêËëÀàÂâÄäÇç", true},
                      NameCase{"SixteenWideCharacters", "名前名前名前名前名前名前名前名前", true},
                      NameCase{"AnEmojiAndASpace", "Top \xF0\x9F\x8C\x80", true},
                      NameCase{"Seventeen", "abcdefghijklmnopq", false}, NameCase{"Empty", "", false},
                      NameCase{"OnlySpaces", "   ", false}, NameCase{"Newline", "Ana\nBob", false},
                      NameCase{"Nul", std::string("Ana\0x", 5), false}, NameCase{"Delete", "Ana\x7F", false},
                      NameCase{"C1Control", "Ana\xC2\x85", false},
                      NameCase{"RightToLeftOverride", "Ana\xE2\x80\xAE", false},
                      NameCase{"RightToLeftIsolate",
                               "\xE2\x81\xA7"
                               "Ana",
                               false},
                      NameCase{"ArabicLetterMark", "Ana\xD8\x9C", false},
                      NameCase{"ZeroWidthSpace", "A\xE2\x80\x8Bna", false},
                      NameCase{"ZeroWidthJoiner", "A\xE2\x80\x8Dna", false},
                      NameCase{"ByteOrderMark",
                               "\xEF\xBB\xBF"
                               "Ana",
                               false},
                      NameCase{"LineSeparator", "A\xE2\x80\xA8na", false},
                      NameCase{"LoneContinuationByte", "Ana\x80", false},
                      NameCase{"TruncatedSequence", "Ana\xE2\x82", false},
                      NameCase{"OverlongSlash", "\xC0\xAF", false},
                      NameCase{"EncodedSurrogate", "\xED\xA0\x80", false},
                      NameCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- names from outside, as the game shows them ------------------------------------------------

/// The menu's name field: the text's rect inside the field, its size, and no wrapping.
constexpr glm::vec2 nameFieldText{560.0f, 104.0f};
constexpr float nameFieldFontSize = 50.0f;
// Yellow must equal the #FFFF00 used in the test sentence, and ink is the base colour expected on
// both sides of the name.
const glm::vec4 ink(0.1f, 0.1f, 0.2f, 1.0f), yellow(1, 1, 0, 1);

// Turns each byte into one code point, which is right for ASCII only; an accepted hostile case
// with other characters would need its expected text built differently.
std::u32string Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

/// A name shows as plain text: exactly its characters, in the label's own colour and size, and on
/// one line inside the name field; set into a sentence of markup, it leaves the sentence's styles
/// as they were on both sides.
void ExpectShownPlainly(const std::string& name, const std::u32string& characters) {
  UiFixture ui;
  Text& label = ui.Widget("Text", {0, 0}, nameFieldText).gameObject().AddComponent<Text>();
  label.fontSize = nameFieldFontSize;
  label.wrap = false;
  label.color = ink;
  label.text = MarkupText::Escape(name);
  EXPECT_EQ(label.plainText(), characters);
  EXPECT_EQ(label.lineCount(), 1);
  // With wrapping off, a name that is too wide still counts as one line, so the width needs its
  // own check.
  EXPECT_LE(label.preferredSize().x, nameFieldText.x);

  ParsedMarkup parsed;
  MarkupText::Parse("by <color=#FFFF00>" + MarkupText::Escape(name) + "</color>!", ink, 40.0f, parsed);
  EXPECT_EQ(parsed.text, U"by " + characters + U"!");
  // Stops here on a wrong count, since the checks below index the runs. The three are "by ", the
  // name and "!".
  ASSERT_EQ(parsed.runs.size(), 3u);
  EXPECT_EQ(parsed.runs[1].color, yellow);
  // For "<color=red>" the middle run must span all 11 characters; a tag taken as markup would
  // shorten or split it.
  EXPECT_EQ(parsed.runs[1].end - parsed.runs[1].begin, characters.size());
  EXPECT_EQ(parsed.runs[2].color, ink);
  // An unescaped "<size=999>" would show up here as a run whose size is not 40.
  for (const MarkupRun& run : parsed.runs) EXPECT_EQ(run.size, 40.0f);
}

struct HostileName {
  const char* name;
  std::string text;
  bool refused;
};

void PrintTo(const HostileName& c, std::ostream* os) { *os << c.name; }

class HostileNames : public ::testing::TestWithParam<HostileName> {};

TEST_P(HostileNames, AreRefusedByTheRecordOrShownAsPlainTextThatFitsTheNameField) {
  const HostileName& c = GetParam();
  TempFolder folder;
  DataRun run(folder.path());
  // Read before the attempt, so that a refusal can be shown to leave the earlier name in place.
  const std::string before = run.data().GetDisplayName();

  EXPECT_EQ(run.data().SetDisplayName(c.text), !c.refused);
  if (c.refused) {
    EXPECT_EQ(run.data().GetDisplayName(), before);
    return;
  }
  EXPECT_EQ(run.data().GetDisplayName(), c.text);
  ExpectShownPlainly(run.data().GetDisplayName(), Widened(c.text));
}

// The markup cases are all within sixteen characters, "<color=red>" having 11, so length does not
// refuse them and only escaping keeps them plain.
INSTANTIATE_TEST_SUITE_P(Cases, HostileNames,
                         ::testing::Values(HostileName{"ColourTag", "<color=red>", false},
                                           HostileName{"ShortColourTag", "<#f00>", false},
                                           HostileName{"HugeSize", "<size=999>", false},
                                           HostileName{"ClosesTheSentencesColour", "</color>x", false},
                                           HostileName{"Entities", "&lt;b&amp;", false},
                                           HostileName{"RightToLeftOverride",
                                                       "\xE2\x80\xAE"
                                                       "Ana",
                                                       true},
                                           HostileName{"ZeroWidthJoiner", "A\xE2\x80\x8Dna", true},
                                           HostileName{"Nul", std::string("An\0a", 4), true},
                                           HostileName{"Newline", "Ana\n", true},
                                           HostileName{"TwoHundredCharacterPaste", std::string(200, 'W'),
                                                       true},
                                           HostileName{"InvalidUtf8", "Ana\xFF", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(OpponentNames, EveryShippedNameFollowsThePlayersRuleAndShowsPlainly) {
  const TextFileResult names = TextFile::ReadAsset(AppPaths::SourceAssetsDir(), "Names.txt");
  ASSERT_TRUE(names.ok()) << names.message;
  std::vector<std::string> lines;
  Tovo::SplitRawRemoteSettingsStringWithChar('\n', names.text, lines);
  // Guards against a file that is nearly empty or was not split, with which the loop would prove
  // little.
  ASSERT_GT(lines.size(), 10u);
  for (const std::string& name : lines) {
    // Compares addresses, so only the final element may be empty; a blank line in the middle still
    // fails the rule below.
    if (&name == &lines.back() && name.empty()) continue;  // the file's last line break
    SCOPED_TRACE(name);
    ASSERT_TRUE(DisplayName::IsAcceptable(name));
    UiFixture ui;
    Text& label = ui.Widget("Text", {0, 0}, nameFieldText).gameObject().AddComponent<Text>();
    label.fontSize = nameFieldFontSize;
    label.wrap = false;
    label.text = MarkupText::Escape(name);
    EXPECT_EQ(label.lineCount(), 1);
    EXPECT_LE(label.preferredSize().x, nameFieldText.x);
  }
}

}  // namespace
}  // namespace whirl
