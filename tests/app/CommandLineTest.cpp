/*
 * Turns lists of arguments into CommandLine results and checks each of the three ways parsing can
 * end. An accepted line fills options; a refused one leaves options empty, with exit code 2 and an
 * error; help and version also leave options empty, but with exit code 0 and printed output. The
 * refused lines form a table run through one parameterised check, while the accepted ones have
 * tests of their own. All of them go through one helper that puts the program's name first, as a
 * real start does.
 */
#include "app/CommandLine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace whirl {
namespace {

// The arguments come by value so that the name can be inserted at index 0; an empty list still
// gives a count of 1.
CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "whirl");
  // The pointers lead into the strings of args, so they are gathered only after the insert, which
  // may move those strings, and hold until this function returns.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

// One refused command line, without the program's name. The name becomes part of the test's name,
// so GoogleTest needs it unique and made of letters and digits only.
struct BadCase {
  std::string name;
  std::vector<std::string> args;
  std::string mentions;  // the message names what is wrong
};

// Keeps ctest's listing readable: the case's name instead of its bytes.
void PrintTo(const BadCase& bad, std::ostream* out) { *out << bad.name; }

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

// The message is searched for a fragment, so a row may give a whole sentence or just an option's
// name. An empty fragment would match any message and check nothing.
TEST_P(CommandLineRefuses, WithOneMessageAndANonZeroExit) {
  const CommandLine result = Parse(GetParam().args);
  EXPECT_FALSE(result.options);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.error.find(GetParam().mentions), std::string::npos) << result.error;
}

// Several rows sit just past a limit that a test below accepts: 2305843009214 seconds against
// 2305843009213, and seed 18446744073709551616 (2^64) against 2^64 - 1. The rows with /no/such
// paths count on those being absent from the machine.
INSTANTIATE_TEST_SUITE_P(
    BadValues, CommandLineRefuses,
    ::testing::Values(
        BadCase{"NegativeRunFor", {"--headless", "--run-for", "-1"}, "from 0 to 2305843009213 (got '-1')"},
        BadCase{"WordForRunFor", {"--run-for", "abc"}, "seconds from 0 to 2305843009213 (got 'abc')"},
        BadCase{"InfiniteRunFor", {"--run-for", "inf"}, "seconds"},
        // More microseconds than the clock counts: 1e308 s used to run no time at all.
        BadCase{"RunForPastTheClock", {"--headless", "--run-for", "1e308"}, "(got '1e308')"},
        BadCase{"RunForJustPastTheClock", {"--run-for", "2305843009214"}, "seconds from 0 to"},
        BadCase{"RunForBeyondADouble", {"--run-for", "1e400"}, "seconds from 0 to"},
        BadCase{"AtPastTheClock", {"--screenshot", "x.png", "--at", "1e19"}, "seconds from 0 to"},
        BadCase{"RunForWithUnit", {"--run-for", "2s"}, "seconds"},
        BadCase{"NegativeAt", {"--screenshot", "x.png", "--at", "-0.5"}, "seconds"},
        BadCase{"RunForWithoutValue", {"--run-for"}, "--run-for"},
        BadCase{"AtWithoutScreenshot", {"--at", "1"}, "--screenshot"},
        BadCase{"ScreenshotWhileHeadless", {"--screenshot", "x.png", "--headless"}, "--headless"},
        BadCase{"ScreenshotInMissingFolder", {"--screenshot", "/no/such/folder/x.png"}, "does not exist"},
        BadCase{"NegativeSeed", {"--seed", "-5"}, "whole number"},
        BadCase{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "whole number"},
        BadCase{"MissingAssetsFolder", {"--assets", "/no/such/folder"}, "/no/such/folder"},
        BadCase{"UnknownOption", {"--mode-that-is-not"}, "--mode-that-is-not"},
        BadCase{"UnknownMode",
                {"--mode", "deathmatch"},
                "battle-royale, crown or king-of-the-hill (got 'deathmatch')"},
        BadCase{"LanguageOfThreeLetters", {"--lang", "ENG"}, "two letters"},
        BadCase{"LanguageThatIsAPath", {"--lang", "../"}, "two letters"},
        BadCase{"SizeWithoutHeight", {"--size", "1080"}, "WxH"},
        BadCase{"SizeTooSmall", {"--size", "10x10"}, "64 to 4096"},
        BadCase{"MissingScript", {"--script", "/no/such/script.txt"}, "/no/such/script.txt"},
        // An empty path is what `--data-dir "$UNSET"` passes: never the default, the player's save.
        BadCase{"EmptyDataDir", {"--data-dir", ""}, "--data-dir: expects a folder, not an empty path"},
        BadCase{"EmptySimulateDataDir", {"simulate", "--matches", "1", "--data-dir", ""}, "--data-dir:"},
        BadCase{"EmptyAssets", {"--assets", ""}, "--assets: expects a folder, not an empty path"},
        BadCase{"EmptyScript", {"--script", ""}, "--script: expects a file, not an empty path"},
        BadCase{"FullscreenAndWindowed", {"--fullscreen", "--windowed"}, "excludes"},
        BadCase{"ScreenSizeOfOneNumber", {"--screensize", "800"}, "WxH"},
        BadCase{"SoundWithoutScript", {"--sound"}, "--script"},
        BadCase{"LayoutReportSizeOfOneNumber", {"layout-report", "--size", "1280"}, "WxH"},
        BadCase{"LayoutReportLanguageOfOneLetter", {"layout-report", "--lang", "E"}, "two letters"},
        BadCase{"LayoutReportUnknownOption", {"layout-report", "--matches", "1"}, "--matches"}),
    [](const ::testing::TestParamInfo<BadCase>& bad) { return bad.param.name; });

TEST(CommandLine, ReadsEveryOption) {
  // A missing assets folder is refused, so --assets names /tmp, which has to exist; nothing here
  // creates /tmp/d.
  const CommandLine result =
      Parse({"--headless", "--run-for", "2.5", "--seed", "18446744073709551615", "--data-dir", "/tmp/d",
             "--assets", "/tmp", "--mode", "king-of-the-hill", "--lang", "de"});
  ASSERT_TRUE(result.options) << result.error;
  const Options& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.runFor, 2.5);
  EXPECT_EQ(Parse({"--run-for", "2305843009213"}).options->runFor, 2305843009213.0) << "the longest";
  EXPECT_EQ(o.mode, GameMode::KingOfTheHill);
  EXPECT_EQ(o.lang, "de");
  // A signed 64-bit integer could not hold this seed and a double would round it up to 2^64, so
  // equality shows that no digit was lost on the way.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o.assetsDir, std::filesystem::path("/tmp"));
  // A screenshot cannot join this line, because it is refused together with --headless.
  EXPECT_FALSE(o.screenshot);
}

TEST(CommandLine, TheLayoutReportTakesASizeALanguageAndJson) {
  // The assets folder stands before the layout-report word and must still reach the report's own
  // options.
  const CommandLine result =
      Parse({"--assets", "/tmp", "layout-report", "--size", "1280x720", "--lang", "de", "--json"});
  ASSERT_TRUE(result.options) << result.error;
  ASSERT_TRUE(result.options->layoutReport);
  const LayoutReportOptions& layout = *result.options->layoutReport;
  EXPECT_EQ(layout.size, glm::ivec2(1280, 720));
  EXPECT_EQ(layout.lang, "de");
  EXPECT_TRUE(layout.json);
  EXPECT_EQ(layout.assetsDir, std::filesystem::path("/tmp"));
  // Copied, not bound by reference as above: the parse result is a temporary that is gone after
  // this statement.
  const LayoutReportOptions byDefault = *Parse({"layout-report"}).options->layoutReport;
  EXPECT_EQ(byDefault.size, glm::ivec2(540, 960));
  EXPECT_EQ(byDefault.lang, "EN");
  EXPECT_FALSE(byDefault.json);
  EXPECT_FALSE(Parse({}).options->layoutReport);
}

TEST(CommandLine, NothingGivenMeansPlayInAWindow) {
  const CommandLine result = Parse({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  EXPECT_FALSE(result.options->runFor);
  EXPECT_FALSE(result.options->seed);
  EXPECT_FALSE(result.options->fullscreen) << "the settings decide";
  EXPECT_FALSE(result.options->screenSize);
}

TEST(CommandLine, TheWindowOfThisRun) {
  // Both switches set the same field, to true or to false, and are refused together, so each gets
  // its own parse.
  const CommandLine full = Parse({"--fullscreen"});
  ASSERT_TRUE(full.options) << full.error;
  EXPECT_EQ(full.options->fullscreen, true);
  const CommandLine windowed = Parse({"--windowed", "--screensize", "720x1280"});
  ASSERT_TRUE(windowed.options) << windowed.error;
  EXPECT_EQ(windowed.options->fullscreen, false);
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(windowed.options->screenSize, (std::pair<int, int>{720, 1280}));
  EXPECT_FALSE(windowed.options->mute);
  EXPECT_TRUE(Parse({"--mute"}).options->mute) << "a silent run";
}

TEST(CommandLine, ScreenshotTakesItsTime) {
  const CommandLine result = Parse({"--screenshot", "shot.png", "--at", "1"});
  ASSERT_TRUE(result.options) << result.error;
  // A bare file name has no folder part and is accepted, unlike a path into a folder that does not
  // exist.
  EXPECT_EQ(result.options->screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(result.options->at, 1.0);
  // The time falls back to 0 when only the picture is asked for; the reverse, a time without a
  // picture, is refused.
  EXPECT_EQ(Parse({"--screenshot", "shot.png"}).options->at, 0.0);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
  const CommandLine help = Parse({"--help"});
  // Empty options alone do not mean failure: the exit code tells this case from a refused line.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option :
       {"--headless", "--run-for", "--screenshot", "--at", "--seed", "--data-dir", "--assets"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  const CommandLine version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so the result is 0
  // exactly when the output begins with the name and a space.
  EXPECT_EQ(version.output.rfind("whirl ", 0), 0u) << version.output;
}

}  // namespace
}  // namespace whirl
