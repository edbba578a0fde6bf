// Scripts that drive the game: their lines are checked before anything runs, and the binary
// plays them headless or with screenshots at the size asked for.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"

namespace whirl {
namespace {

TEST(Script, EveryCommandIsReadWithItsValues) {
  const ScriptParse parsed = Script::Parse(
      "# tour\nwait 2.5\n\nclick PlayButton\ndrag 540 1400 540 1000 0.5\n"
      "screenshot menu.png\nwaitfor ReviveScreen 40\nautopilot 2\nwaitgone Indicator 5\n"
      "waitseen Indicator 7 0.5\nquit\n",
      "tour.txt", "/tmp/shots");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // Eleven lines give nine steps, because the comment and the blank line yield none. The count is
  // asserted first, so the indexing below can't run past the end of the list.
  ASSERT_EQ(parsed.steps.size(), 9u);
  EXPECT_EQ(parsed.steps[0].seconds, 2.5);
  EXPECT_EQ(parsed.steps[1].text, "PlayButton");
  EXPECT_EQ(parsed.steps[2].from, glm::vec2(540.0f, 1400.0f));
  EXPECT_EQ(parsed.steps[2].to, glm::vec2(540.0f, 1000.0f));
  // The name in the script is joined to the folder passed as the third argument of Parse.
  EXPECT_EQ(parsed.steps[3].text, "/tmp/shots/menu.png");
  EXPECT_EQ(parsed.steps[4].kind, ScriptStep::Kind::WaitFor);
  EXPECT_EQ(parsed.steps[4].text, "ReviveScreen");
  EXPECT_EQ(parsed.steps[4].seconds, 40.0);
  EXPECT_EQ(parsed.steps[5].kind, ScriptStep::Kind::Autopilot);
  EXPECT_EQ(parsed.steps[5].level, 2);
  EXPECT_EQ(parsed.steps[6].kind, ScriptStep::Kind::WaitGone);
  EXPECT_EQ(parsed.steps[6].text, "Indicator");
  EXPECT_EQ(parsed.steps[7].kind, ScriptStep::Kind::WaitSeen);
  EXPECT_EQ(parsed.steps[7].seconds, 7.0);
  EXPECT_EQ(parsed.steps[7].hold, 0.5);
  EXPECT_EQ(parsed.steps[8].kind, ScriptStep::Kind::Quit);
  EXPECT_EQ(parsed.steps[8].line, 11);
}

TEST(Script, ABadLineIsNamedAndNothingRuns) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Each row holds a fragment of the message, so the wording around it may change. The waitseen
  // row is refused with 6 after 5, where 0.5 after 7 was accepted above. 1e308 still fits in a
  // double, so it takes the range check to refuse it.
  for (const Case& c : std::vector<Case>{{"wait soon", "line 1: wait takes a number"},
                                         {"wait -1", "line 1: wait takes a number"},
                                         {"wait 1\nclick", "line 2: click takes the name"},
                                         {"drag 1 2 3", "drag takes x1 y1 x2 y2 seconds"},
                                         {"waitfor ReviveScreen", "waitfor takes the name of one widget and"},
                                         {"waitfor ReviveScreen 5 1", "waitfor takes the name of one widget"},
                                         {"waitseen Indicator 5 6", "waitseen's third number is the seconds"},
                                         {"jump 3", "unknown command"},
                                         {"autopilot 4", "autopilot takes a level from 0"},
                                         {"autopilot 1.5", "autopilot takes a level from 0"},
                                         {"autopilot", "autopilot takes a level from 0"},
                                         {"quit now", "quit takes nothing"},
                                         // past an hour of game time: a slip, not a plan
                                         {"wait 3600.5", "wait takes a number of seconds from 0 to 3600"},
                                         {"waitfor ReviveScreen 1e308", "most seconds to wait, 0 to 3600"},
                                         {"drag 1 2 3 4 4000", "the seconds from 0 to 3600"}}) {
    const ScriptParse parsed = Script::Parse(c.text, "s.txt", ".");
    EXPECT_FALSE(parsed.ok()) << c.text;
    // In "wait 1\nclick" the first line is good, yet no step comes back: one bad line voids the
    // whole script, and the game never plays half of it.
    EXPECT_TRUE(parsed.steps.empty());
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
  }
}

TEST(Script, AnErrorQuotesItsLineEscapedAndAtMost200Characters) {
  // The escape byte must come out as the four characters \x1b, so that printing the error can't
  // drive a terminal. The trailing carriage return is left out of the quote, which closes right
  // after the J.
  const ScriptParse escaped = Script::Parse("wait \x1b[2J\r", "s.txt", ".");
  EXPECT_NE(escaped.error.find(R"(("wait \x1b[2J"))"), std::string::npos) << escaped.error;
  const ScriptParse longLine = Script::Parse("jump " + std::string(5000, 'x'), "s.txt", ".");
  // "jump " is 5 characters, so 195 of the 5000 x's fill the quote to 200; the dots after the
  // closing quote show that it was cut.
  EXPECT_NE(longLine.error.find("(\"jump " + std::string(195, 'x') + "\"...)"), std::string::npos)
      << longLine.error;
  EXPECT_LT(longLine.error.size(), 400u);
}

TEST(Script, ReferencePointsScaleToTheScreenFromTheTopLeft) {
  // The first argument is the point and the second the screen's size. Script points count y down
  // from the top, screen points up from the bottom: on a half-size screen x 540 becomes 270, and y
  // 1920, the bottom edge, becomes 0.
  EXPECT_EQ(ScriptPlayer::ToScreen({540.0f, 1920.0f}, {540.0f, 960.0f}), glm::vec2(270.0f, 0.0f));
  EXPECT_EQ(ScriptPlayer::ToScreen({0.0f, 0.0f}, {1080.0f, 1920.0f}), glm::vec2(0.0f, 1920.0f));
}

class ScriptRun : public ::testing::Test {
 protected:
  // Each call overwrites the same script.txt, so a script lasts only until the next Write. The
  // temporary stream closes at the end of its statement, so the text is on disk before the path is
  // handed to a run.
  std::string Write(const std::string& text) {
    const std::filesystem::path file = folder_ / "script.txt";
    std::ofstream(file) << text;
    return file.string();
  }
  // Must stay declared before folder_: members are initialised in the order of declaration, and
  // folder_ reads its path from this one.
  const TempFolder temp_;
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(ScriptRun, HeadlessAClickOnPlayStartsTheMatch) {
  // The script waits on widgets rather than on fixed times, each with its own limit. The four runs
  // of this test share one data folder, so the later ones start on the record that this one
  // leaves.
  const auto run = testing::RunProcess(
      WHIRL_BINARY,
      {"--headless", "--data-dir", (folder_ / "data").string(), "--script",
       Write("waitfor PlayButton 10\nclick PlayButton\nwaitgone PlayButton 5\nwaitfor InGameScreen 10\nwait "
             "0.5\nquit\n")},
      {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("in state inGame"), std::string::npos) << run.output;
  // Parsing takes any widget name, so a wrong one shows only when its step is played, here after
  // the 3 s wait; the run must then end with a failing exit code.
  const auto missing =
      testing::RunProcess(WHIRL_BINARY, {"--headless", "--data-dir", (folder_ / "data").string(), "--script",
                                         Write("wait 3\nclick NoSuchButton\n")});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_NE(missing.output.find("line 2: no widget named \"NoSuchButton\""), std::string::npos)
      << missing.output;
  const auto late =
      testing::RunProcess(WHIRL_BINARY, {"--headless", "--data-dir", (folder_ / "data").string(), "--script",
                                         Write("waitfor PlayButton 10\nwaitfor DefeatScreen 1\n")});
  EXPECT_NE(late.exitCode, 0);
  EXPECT_NE(late.output.find("line 2: \"DefeatScreen\" did not show within 1 s"), std::string::npos)
      << late.output;
  // Nothing clicks the button, so it stays on screen and waitgone uses up its second.
  const auto stays =
      testing::RunProcess(WHIRL_BINARY, {"--headless", "--data-dir", (folder_ / "data").string(), "--script",
                                         Write("waitfor PlayButton 10\nwaitgone PlayButton 1\n")});
  EXPECT_NE(stays.exitCode, 0);
  EXPECT_NE(stays.output.find("line 2: \"PlayButton\" did not go within 1 s"), std::string::npos)
      << stays.output;
}

TEST_F(ScriptRun, ScreenshotsAreSavedAtTheSizeAskedFor) {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as none. The test is skipped then, since these runs open a real window
  // instead of passing --headless.
  if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";
  for (const auto& [size, width, height] :
       std::vector<std::tuple<std::string, int, int>>{{"540x960", 540, 960}, {"1080x1920", 1080, 1920}}) {
    const auto run = testing::RunProcess(
        WHIRL_BINARY, {"--data-dir", (folder_ / "data").string(), "--size", size, "--script",
                       Write("wait 3\nscreenshot menu.png\nclick PlayButton\nwait 5\nscreenshot hud.png\n")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"menu.png", "hud.png"}) {
      int w = 0, h = 0, channels = 0;
      // The 4 asks for four channels whatever the file stores; w and h receive the file's own
      // size.
      unsigned char* pixels = stbi_load((folder_ / name).c_str(), &w, &h, &channels, 4);
      ASSERT_NE(pixels, nullptr) << name;
      stbi_image_free(pixels);
      // Both sizes save under the same names, and a picture left from the first run would fail
      // here: 540 is not 1080.
      EXPECT_EQ(w, width) << name;
      EXPECT_EQ(h, height) << name;
    }
  }
}

}  // namespace
}  // namespace whirl
