// The table check itself: each kind of fault in a small table is reported, and a whole table
// passes, so that a clean run of the shipped-table test means something.
#include "TableCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace whirl {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the entries as a list, so a test can hold the same id twice, which a map would hide.
LanguageData Table(std::vector<LocalizedStrings> entries) {
  LanguageData table("Test");
  table.localizedStrings = std::move(entries);
  return table;
}

// The smallest table with each kind of value: a "hail" with the three pieces the check demands,
// one value with two placeholders and one with none. The cases below change one thing against it.
const LanguageData reference = Table({
    {"hail", "Wow!,Yes!,Great!"},
    {"joined", "#{0} {1} joined"},
    {"rank", "Rank"},
});

TEST(TableCheck, PlaceholdersAreReadAndStrayBracesRefused) {
  EXPECT_EQ(Placeholders("#{0} {1} joined"), (std::set<int>{0, 1}));
  EXPECT_EQ(Placeholders("{1}{1}"), (std::set<int>{1}));
  // Text without placeholders gives an empty set, which must stay distinct from the nullopt of a
  // stray brace.
  EXPECT_EQ(Placeholders("none"), std::set<int>{});
  // The doubled braces of "{{0}}" are refused as well: the first brace is followed by another
  // brace, not by a digit.
  for (const char* stray : {"{", "}", "{}", "{a}", "{0", "0}", "{ 0}", "{{0}}"})
    EXPECT_EQ(Placeholders(stray), std::nullopt) << stray;
}

// The entries come in another order and "joined" uses {1} before {0}. Both are allowed, because
// ids and placeholders are compared as sorted sets, so a translation may reorder its sentence.
TEST(TableCheck, AWholeTablePasses) {
  EXPECT_THAT(
      TableProblems(
          reference,
          Table({{"rank", "Platz"}, {"joined", "{1} ist dabei (#{0})"}, {"hail", "Sieg!,Stark!,Wahnsinn!"}})),
      IsEmpty());
}

TEST(TableCheck, EachFaultOfATableIsReported) {
  struct Case {
    const char* fault;
    std::vector<LocalizedStrings> entries;
    const char* expected;
  };
  // Each row breaks a single rule and is sound otherwise, which is why the "hail" of the other
  // rows has exactly three pieces. A second fault in a row would add a second message and fail the
  // match.
  const Case cases[] = {
      {"missing id", {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}}, "\"rank\" is missing"},
      {"extra id",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", "R"}, {"ranc", "R"}},
       "\"ranc\" is not in the reference table"},
      {"id twice",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", "R"}, {"rank", "R"}},
       "\"rank\" is there twice"},
      {"missing placeholder",
       {{"hail", "A!,B!,C!"}, {"joined", "{1} joined"}, {"rank", "R"}},
       "\"joined\" has the placeholders {1} where the reference has {0, 1}"},
      {"extra placeholder",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", "R {0}"}},
       "\"rank\" has the placeholders {0} where the reference has {}"},
      {"stray brace",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", "R {"}},
       "\"rank\" has a brace that is not a placeholder"},
      {"empty value",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", ""}},
       "\"rank\" is empty or padded with spaces"},
      {"padded value",
       {{"hail", "A!,B!,C!"}, {"joined", "{0} {1}"}, {"rank", "Rank "}},
       "\"rank\" is empty or padded with spaces"},
      {"padded hail",
       {{"hail", "A!, B!,C!"}, {"joined", "{0} {1}"}, {"rank", "R"}},
       "\"hail\" has an empty or space-padded exclamation: \" B!\""},
      {"empty hail entry",
       {{"hail", "A!,,C!"}, {"joined", "{0} {1}"}, {"rank", "R"}},
       "\"hail\" has an empty or space-padded exclamation"},
      {"one hail",
       {{"hail", "Victory!"}, {"joined", "{0} {1}"}, {"rank", "R"}},
       "\"hail\" has 1 exclamations; it needs several"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.fault);
    // ElementsAre with one matcher demands exactly one problem, so a check that reports too much
    // fails here too. HasSubstr lets a row leave out the quoted value at the end of a message.
    EXPECT_THAT(TableProblems(reference, Table(row.entries)), ElementsAre(HasSubstr(row.expected)));
  }
}

TEST(TableCheck, TheReferenceMustHoldWhatTheCodeAsksFor) {
  const RequiredIds required{{"joined", {0, 1}}, {"rank", {}}, {"killed_by", {0}}};
  // Only "killed_by" is absent; "joined" and "rank" already have the required placeholders and
  // must add nothing.
  EXPECT_THAT(ReferenceProblems(reference, required), ElementsAre(HasSubstr("\"killed_by\" is missing")));
  // This table has no "hail", and that is not reported: the id is not in `required`, and the
  // second pass compares the table with itself.
  EXPECT_THAT(ReferenceProblems(Table({{"joined", "{1} joined"}, {"rank", "Rank"}, {"killed_by", "By {0}"}}),
                                required),
              ElementsAre(HasSubstr("\"joined\" must use the placeholders {0, 1}, not {1}")));
}

TEST(TableCheck, CodePointsAreDecodedFromUtf8) {
  // One character of each UTF-8 length, from one byte to four, so each branch of the length choice
  // and its mask is used.
  EXPECT_EQ(CodePoints("aé€😀"), (std::vector<char32_t>{U'a', U'é', U'€', U'😀'}));
}

}  // namespace
}  // namespace whirl
