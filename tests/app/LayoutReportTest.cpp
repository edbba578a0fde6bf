// `whirl layout-report` through the binary: it prints its report and says by its exit code
// whether there were problems, and refuses a bad value with one message.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunProcess.h"

namespace whirl {
namespace {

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
