// The game asked to stop right after a match's Continue has the match in its record: a headless
// run stopped by SIGTERM or SIGINT, or by its script's quit, writes its saves and exits by itself,
// and so does a windowed run that SDL hands the signal to as a quit.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../data/ChildProcess.h"
#include "../platform/files/TempFolder.h"
#include "app/StopSignals.h"
#include "data/PlayerDataJson.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

std::optional<PlayerData> RecordIn(const fs::path& data) {
  std::ifstream in(data / "playerData.json", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return PlayerDataJson::Parse(text).record;
}

/// Runs `argv` until a line of its output holds `cue`, then sends `signal` (none: 0) and waits
/// for it to end. Returns the wait status, with everything it wrote in `output`.
int RunUntil(const std::vector<std::string>& argv, const std::string& cue, int signal, std::string& output) {
  ChildProcess run(argv, true);
  EXPECT_TRUE(run.started());
  bool cued = false;
  while (const auto line = run.ReadLine(std::chrono::minutes(5))) {
    output += *line + "\n";
    if (line->find(cue) == std::string::npos) continue;
    cued = true;
    if (signal) run.Kill(signal);
    break;
  }
  EXPECT_TRUE(cued) << "no \"" << cue << "\" in\n" << output;
  for (const std::string& line : run.RemainingLines()) output += line + "\n";
  return run.Wait();
}

struct StopCase {
  const char* name;
  int signal;  // 0: the script quits
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StoppedAfterContinue : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedAfterContinue, AHeadlessRunExitsByItselfWithTheMatchInItsRecord) {
  TempFolder folder;
  // A match lost without the autopilot: knocked out, the revive refused, the defeat screen left.
  folder.WriteFile("match.txt", std::string("wait 3\nclick PlayButton\nwaitfor ReviveScreen 120\n"
                                            "click ReviveCloseButton\nwaitfor DefeatScreen 5\n"
                                            "click ContinueButton\n") +
                                    (GetParam().signal ? "wait 600\n" : "quit\n"));
  const fs::path data = folder.path() / "data";
  std::string output;
  const int status = RunUntil({WHIRL_BINARY, "--headless", "--seed", "3", "--data-dir", data.string(),
                               "--script", (folder.path() / "match.txt").string()},
                              "click \"ContinueButton\"", GetParam().signal, output);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  if (GetParam().signal) {
    EXPECT_NE(output.find(std::string(GetParam().name) + " received"), std::string::npos) << output;
  }
  const std::optional<PlayerData> record = RecordIn(data);
  ASSERT_TRUE(record) << output;
  EXPECT_EQ(record->attemptCount, 1) << "the match is not in the record\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedAfterContinue,
                         ::testing::Values(StopCase{"SIGTERM", SIGTERM}, StopCase{"SIGINT", SIGINT},
                                           StopCase{"Quit", 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(StoppedInAWindow, SigtermClosesTheGameWithItsSavesWritten) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for a window";
  TempFolder folder;
  const fs::path data = folder.path() / "data";
  std::string output;
  const int status =
      RunUntil({WHIRL_BINARY, "--seed", "3", "--data-dir", data.string()}, "In the menu at", SIGTERM, output);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  const std::optional<PlayerData> record = RecordIn(data);
  ASSERT_TRUE(record) << output;
  EXPECT_EQ(record->openCount, 1);
}

void (*HandlerOf(int signal))(int) {
  struct sigaction now {};
  ::sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST(StopSignals, ASignalBecomesARequestOnceAndOneIgnoredAtTheStartStaysIgnored) {
  ::signal(SIGINT, SIG_IGN);  // as for a job started in the background
  {
    const StopSignals signals;
    EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
    ASSERT_NE(HandlerOf(SIGTERM), SIG_DFL);
    std::raise(SIGTERM);
    EXPECT_EQ(signals.requested(), SIGTERM);
    EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL) << "a second SIGTERM must end the process";
  }
  EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
  ::signal(SIGINT, SIG_DFL);
  const StopSignals next;
  EXPECT_EQ(next.requested(), 0) << "a new run starts without the last one's request";
  EXPECT_NE(HandlerOf(SIGINT), SIG_DFL);
}

}  // namespace
}  // namespace whirl
