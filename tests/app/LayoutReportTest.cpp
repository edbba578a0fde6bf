// The game's screens in every state a player meets, in each shipped language at each supported
// window size, have nothing a player would see wrong (`whirl layout-report`); and the command
// prints its report and says by its exit code whether there were problems.
#include "app/LayoutTour.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

struct Screen {
  const char* lang;
  glm::ivec2 size;
};

std::string Name(const Screen& screen) {
  return fmt::format("{}_{}x{}", screen.lang, screen.size.x, screen.size.y);
}
void PrintTo(const Screen& screen, std::ostream* os) { *os << Name(screen); }

const std::vector<const char*> languages{"EN", "DE", "ES", "FR", "IT", "PT", "RU", "TR"};
/// Two phones, a tall phone, and the landscape windows of a laptop, a desktop and a wide monitor.
const std::vector<glm::ivec2> sizes{{540, 960},  {1080, 1920}, {720, 1600},
                                    {1280, 720}, {1920, 1080}, {2560, 1080}};

std::vector<Screen> Screens() {
  std::vector<Screen> screens;
  for (const char* lang : languages)
    for (const glm::ivec2 size : sizes) screens.push_back({lang, size});
  return screens;
}

class LayoutOf : public ::testing::TestWithParam<Screen> {};

TEST_P(LayoutOf, EveryStateHasNothingAPlayerWouldSeeWrong) {
  const Screen& screen = GetParam();
  const TempFolder data;
  LayoutReportOptions options;
  options.size = screen.size;
  options.lang = screen.lang;
  Log::SetConsoleLevel(LogLevel::Warn);
  const LayoutReport report =
      TourLayout(options, AppPaths::Resolve(data.path(), AppPaths::SourceAssetsDir()));
  Log::SetConsoleLevel(LogLevel::Info);
  ASSERT_EQ(report.error, "");
  EXPECT_EQ(report.problemCount(), 0) << LayoutText(report);
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutOf, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& row) { return Name(row.param); });

// Through the binary: one JSON document on stdout, the exit code saying whether it lists problems.
TEST(LayoutReportCommand, PrintsOneJsonDocumentAndExitsByItsProblems) {
  const auto run =
      testing::RunProcess(WHIRL_BINARY, {"layout-report", "--size", "540x960", "--lang", "en", "--json"},
                          {"DISPLAY", "WAYLAND_DISPLAY"});
  const nlohmann::json document = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_FALSE(document.is_discarded()) << run.output;
  EXPECT_EQ(document["lang"], "EN");
  EXPECT_EQ(document["size"]["width"], 540);
  EXPECT_EQ(run.exitCode, document["problemCount"] == 0 ? 0 : 1);
  std::set<std::string> states;
  for (const nlohmann::json& state : document["states"]) states.insert(state["name"]);
  for (const char* state : {"loading", "menu", "store", "battle-royale/revive-offer", "crown/respawn",
                            "king-of-the-hill/defeat", "king-of-the-hill/end"})
    EXPECT_TRUE(states.contains(state)) << state;
}

TEST(LayoutReportCommand, ABadValueGivesOneMessageAndExitCode2) {
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  for (const Case& c : std::vector<Case>{{{"--size", "12x12"}, "64 to 4096"},
                                         {{"--lang", "english"}, "two letters"},
                                         {{"--lang", "XX"}, "no language table XX"}}) {
    std::vector<std::string> arguments{"layout-report"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = testing::RunProcess(WHIRL_BINARY, arguments, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace whirl
