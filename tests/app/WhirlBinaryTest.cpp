// The built binary, run as a player or a script would run it.
#include <cstdio>

#include <gtest/gtest.h>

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
TEST(WhirlBinary, HeadlessRunsWithoutAnyDisplayAndExitsZero) {
  const auto result =
      RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "2", "--data-dir", ::testing::TempDir() + "whirl-headless"},
                 {"DISPLAY", "WAYLAND_DISPLAY"});
  EXPECT_EQ(result.exitCode, 0) << result.output;
  const std::size_t at = result.output.find("Ball at (");
  ASSERT_NE(at, std::string::npos) << result.output;
  float x = 0, y = 0, z = 0, seconds = 0;
  ASSERT_EQ(std::sscanf(result.output.c_str() + at, "Ball at (%f, %f, %f) after %f s", &x, &y, &z, &seconds),
            4);
  EXPECT_NEAR(y, 0.5f, 0.005f) << "resting on the floor";
  EXPECT_FLOAT_EQ(seconds, 2.0f);
}

TEST(WhirlBinary, VersionNamesTheGame) {
  const auto result = RunProcess(WHIRL_BINARY, {"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.output.rfind("whirl ", 0), 0u) << result.output;
}

}  // namespace
}  // namespace whirl
