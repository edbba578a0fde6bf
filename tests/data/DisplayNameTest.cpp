#include "data/DisplayName.h"

#include <gtest/gtest.h>

#include <string>

namespace whirl {
namespace {

struct NameCase {
  const char* name;
  std::string text;
  bool acceptable;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DisplayNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(DisplayNameRule, Decides) {
  EXPECT_EQ(DisplayName::IsAcceptable(GetParam().text), GetParam().acceptable);
}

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

}  // namespace
}  // namespace whirl
