// The built binary, run as a player or a script would run it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"

namespace whirl {
namespace {

using testing::RunProcess;

TEST(WhirlBinary, ABadValueGivesOneMessageAndFails) {
  const auto result = RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "-1"});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.output.find("--run-for"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("seconds"), std::string::npos) << result.output;
  const auto notANumber = RunProcess(WHIRL_BINARY, {"--screenshot", "/tmp/x.png", "--at", "soon"});
  EXPECT_NE(notANumber.exitCode, 0);
  EXPECT_NE(notANumber.output.find("'soon'"), std::string::npos) << notANumber.output;
}

// No display and no video driver: a headless run that touched SDL video or GL would fail here.
// From a fresh data folder the game boots as a new user to the menu; the next start returns.
TEST(WhirlBinary, HeadlessBootsANewUserToTheMenuAndTheNextStartReturns) {
  const TempFolder folder;
  const std::string data = (folder.path() / "data").string();
  const auto first =
      RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "3", "--data-dir", data, "--seed", "4"},
                 {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("New User"), std::string::npos) << first.output;
  const std::size_t menu = first.output.find("In the menu at ");
  ASSERT_NE(menu, std::string::npos) << first.output;
  float menuAt = 0.0f;
  ASSERT_EQ(std::sscanf(first.output.c_str() + menu, "In the menu at %f s", &menuAt), 1);
  EXPECT_GE(menuAt, 2.55f);
  EXPECT_NE(first.output.find("Stopped at 3.00 s of game time in state inMenu"), std::string::npos)
      << first.output;

  const auto second =
      RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "3", "--data-dir", data, "--mode", "crown"},
                 {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("Returning User"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("New User"), std::string::npos) << second.output;
}

// SDL would otherwise fall back to its offscreen driver: a game running in a window nobody sees.
TEST(WhirlBinary, WithoutADisplayTheGameSaysSoAndPointsToHeadless) {
  const TempFolder folder;
  const auto run = RunProcess(WHIRL_BINARY, {"--data-dir", (folder.path() / "data").string()},
                              {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
}

std::string Tail(const std::string& output) {
  return output.substr(output.size() - std::min<std::size_t>(output.size(), 3000));
}

// A script that ran the game learns that the record on disk is not what the run made of it.
TEST(WhirlBinary, SavesThatFailEndTheRunWithALineThatCountsThemAndExitCode1) {
  const TempFolder folder;
  const std::string data = folder.NoRoomForAFile().string();
  const auto headless = RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "3", "--data-dir", data},
                                   {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(headless.exitCode, 1) << Tail(headless.output);
  EXPECT_NE(headless.output.find("Stopped at 3.00 s of game time"), std::string::npos)
      << Tail(headless.output);
  EXPECT_NE(headless.output.find(" saves of the record did not reach the disk this run"), std::string::npos)
      << Tail(headless.output);

  const auto simulate =
      RunProcess(WHIRL_BINARY, {"simulate", "--matches", "1", "--opponents", "2", "--data-dir", data},
                 {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(simulate.exitCode, 1) << Tail(simulate.output);
  EXPECT_NE(simulate.output.find("1 matches, player won"), std::string::npos) << "the report still prints";
  EXPECT_NE(simulate.output.find("whirl simulate: "), std::string::npos) << Tail(simulate.output);
  EXPECT_NE(simulate.output.find(" saves of the record did not reach the disk this run"), std::string::npos)
      << Tail(simulate.output);
}

TEST(WhirlBinary, VersionNamesTheGame) {
  const auto result = RunProcess(WHIRL_BINARY, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output.rfind("whirl ", 0), 0u) << result.output;
}

}  // namespace
}  // namespace whirl
