// Numbered placeholders filled the way the screens use them, and formats a damaged table could
// carry, which must come out as odd text rather than a failure.
#include <string>

#include <gtest/gtest.h>

#include "localization/TextFormat.h"

namespace whirl {
namespace {

TEST(TextFormat, FillsNumberedPlaceholdersAndLeavesEverythingElseAsWritten) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"#{0} {1} joined", "#3 Ann joined"},
      {"{1} seni oyundan attı ({0})", "Ann seni oyundan attı (3)"},
      {"{0}{0}", "33"},
      {"Arena shrinking! \n<size=70><color=yellow>{0}</color></size>",
       "Arena shrinking! \n<size=70><color=yellow>3</color></size>"},
      {"no placeholders", "no placeholders"},
      {"", ""},
      {"{2} has no argument", "{2} has no argument"},
      {"{} {x} {-1} { 0} {0 }", "{} {x} {-1} { 0} {0 }"},
      {"unclosed {0", "unclosed {0"},
      {"ends with {", "ends with {"},
      {"}{0}{", "}3{"},
      {"{{0}}", "{3}"},
      {"{00001}", "{00001}"},
      {"{0001}", "Ann"},
  };
  for (const Case& row : cases)
    EXPECT_EQ(TextFormat::Apply(row.format, {"3", "Ann"}), row.expected) << row.format;
}

TEST(TextFormat, ArgumentsAreInsertedAsTheyAreAndNotFormattedAgain) {
  EXPECT_EQ(TextFormat::Apply("Knocked out by {0}", {"{1}"}), "Knocked out by {1}");
  EXPECT_EQ(TextFormat::Apply("{0}", {}), "{0}");
}

TEST(TextFormat, AppendToAddsWhatApplyGivesAndReusesTheStringsRoom) {
  std::string out = "kept ";
  TextFormat::AppendTo(out, "#{0} {1} joined", {"3", "Ann"});
  EXPECT_EQ(out, "kept #3 Ann joined");

  // Rebuilt in place each time, as a display does: once grown, the string keeps its buffer.
  out.clear();
  TextFormat::AppendTo(out, "Arena shrinking! \n<size=70><color=yellow>{0}</color></size>", {"10"});
  const char* buffer = out.data();
  for (const char* value : {"9", "8", "10"}) {
    out.clear();
    TextFormat::AppendTo(out, "Arena shrinking! \n<size=70><color=yellow>{0}</color></size>", {value});
    EXPECT_EQ(out,
              TextFormat::Apply("Arena shrinking! \n<size=70><color=yellow>{0}</color></size>", {value}));
    EXPECT_EQ(out.data(), buffer) << value;
  }
}

}  // namespace
}  // namespace whirl
