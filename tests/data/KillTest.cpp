// Kills a run that saves back to back, at random moments and at each write, sync and rename of
// one save, and checks that every time the record still loads, holds no save that was not made
// and has lost no save that had returned (with saves behind the game: only the changes handed
// over in the last moments before the kill), and that the next start clears what the cut-off
// write left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../platform/files/TempFolder.h"
#include "ChildProcess.h"
#include "data/PlayerDataJson.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What one run of save_loop said before it ended.
struct Report {
  std::optional<int> loaded;
  int leftovers = 0;
  std::optional<int> lastSaved;
  /// The moment each reported save returned, by its counter: microseconds of the steady clock.
  std::map<int, long long> returnedAt;
};

Report Parse(const std::vector<std::string>& lines) {
  Report report;
  for (const std::string& line : lines) {
    int a = 0, b = 0;
    long long at = 0;
    if (std::sscanf(line.c_str(), "loaded %d leftovers %d", &a, &b) == 2) {
      report.loaded = a;
      report.leftovers = b;
    } else if (std::sscanf(line.c_str(), "saved %d %lld", &a, &at) == 2) {
      report.lastSaved = a;
      report.returnedAt[a] = at;
    }
  }
  return report;
}

long long SteadyMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The counter of the record on disk, or nothing when the file is not a loadable record.
std::optional<int> CounterOnDisk(const TempFolder& folder) {
  const auto parse = PlayerDataJson::Parse(folder.ReadFile("playerData.json"));
  if (!parse.record) return std::nullopt;
  return parse.record->attemptCount;
}

/// Checks one killed run against the counter that was on disk when it began; returns the new one.
/// With `synchronous` saves a save that had returned must be on disk.
int CheckAfterKill(const TempFolder& folder, int before, const Report& report, bool synchronous,
                   const std::string& when) {
  if (report.loaded) {
    EXPECT_EQ(*report.loaded, before) << when << ": the start did not load the record on disk";
    EXPECT_EQ(report.leftovers, 0) << when << ": the start left temporaries of a cut-off save";
  }
  const int last = report.lastSaved.value_or(before);
  const std::optional<int> now = CounterOnDisk(folder);
  EXPECT_TRUE(now) << when << ": the record does not load";
  if (!now) return before;
  // A save the run had not yet reported may have reached the disk just before the kill.
  EXPECT_TRUE(*now >= before && *now <= last + 1) << when << ": on disk " << *now << ", last saved " << last;
  if (synchronous) {
    EXPECT_GE(*now, last) << when << ": a save that had returned was lost";
  }
  return *now;
}

/// The first start on an empty folder; returns how long a start takes on this build.
std::chrono::microseconds Prepare(const TempFolder& folder) {
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess first({WHIRL_SAVE_LOOP, folder.path().string(), "0"});
  EXPECT_TRUE(first.started());
  first.RemainingLines();
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(CounterOnDisk(folder), 0);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
}

/// The n-th of the sorted values, in milliseconds.
double Ms(const std::vector<long long>& sorted, std::size_t n) {
  return sorted.empty() ? 0.0 : static_cast<double>(sorted[std::min(n, sorted.size() - 1)]) / 1000.0;
}

struct SaveMode {
  const char* name;
  /// save_loop's mode argument; empty for saves on disk before they return.
  const char* flag;
  int kills;
  /// How long past a start the kills may come: saves behind the game run long enough for changes
  /// to wait as long as they ever could.
  std::chrono::milliseconds after;
};
void PrintTo(const SaveMode& mode, std::ostream* os) { *os << mode.name; }

class KilledWhileSaving : public ::testing::TestWithParam<SaveMode> {};

TEST_P(KilledWhileSaving, KillsAtRandomMomentsLeaveALoadableRecordOfTheLatestSaves) {
  const bool synchronous = *GetParam().flag == '\0';
  TempFolder folder;
  const auto start = Prepare(folder);
  ASSERT_FALSE(HasFailure());
  std::mt19937 random(20261223);
  // A save takes about a millisecond, so the moments cover the load (with its backup write) and
  // some tens of saves after it, whatever a start costs on this build.
  const int kills = GetParam().kills;
  std::uniform_int_distribution<long> moment(
      0, start.count() + std::chrono::duration_cast<std::chrono::microseconds>(GetParam().after).count());
  int onDisk = 0;
  int killedInSaves = 0;
  std::vector<long long> saveTimes;  // synchronous: from one save's return to the next one's
  std::vector<long long> lostAges;   // behind: how long before the kill the oldest lost change was made
  for (int kill = 0; kill < kills && !::testing::Test::HasFailure(); ++kill) {
    std::vector<std::string> argv = {WHIRL_SAVE_LOOP, folder.path().string(), "-1"};
    if (!synchronous) argv.push_back(GetParam().flag);
    ChildProcess run(argv);
    ASSERT_TRUE(run.started());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    const long long killedAt = SteadyMicros();
    run.Kill();
    run.Wait();
    const Report report = Parse(run.RemainingLines());
    killedInSaves += report.loaded.has_value();
    onDisk = CheckAfterKill(folder, onDisk, report, synchronous, "kill " + std::to_string(kill));
    long long previous = -1;
    for (const auto& [counter, at] : report.returnedAt) {
      if (synchronous && previous >= 0) saveTimes.push_back(at - previous);
      previous = at;
    }
    if (const auto oldestLost = report.returnedAt.find(onDisk + 1); oldestLost != report.returnedAt.end())
      lostAges.push_back(killedAt - oldestLost->second);
  }
  std::sort(saveTimes.begin(), saveTimes.end());
  std::sort(lostAges.begin(), lostAges.end());
  std::printf("%s: %d of %d kills came after the load; the record reached %d saves\n", GetParam().name,
              killedInSaves, kills, onDisk);
  if (synchronous)
    std::printf(
        "a kill loses at most the save under way, which has not returned: a save took %.2f ms (median), "
        "%.2f ms at most\n",
        Ms(saveTimes, saveTimes.size() / 2), Ms(saveTimes, saveTimes.size()));
  else
    std::printf("%zu kills lost changes handed over %.2f ms (median), %.2f ms at most before the kill\n",
                lostAges.size(), Ms(lostAges, lostAges.size() / 2), Ms(lostAges, lostAges.size()));
  EXPECT_GT(killedInSaves, 50);  // else the moments missed the saves and the test proved little
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledWhileSaving,
                         ::testing::Values(SaveMode{"OnDiskBeforeTheyReturn", "", 1000, 20ms},
                                           SaveMode{"BehindTheGame", "--behind", 300, 250ms}),
                         [](const auto& param) { return std::string(param.param.name); });

bool PtraceAllowed() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

/// How many times each call is made by a run that loads and saves once.
std::map<std::string, int> CallsOfOneSave(const TempFolder& folder, const std::vector<std::string>& calls) {
  const fs::path log = folder.path().parent_path() / (folder.path().filename().string() + ".strace");
  std::string list;
  for (const std::string& call : calls) list += (list.empty() ? "" : ",") + call;
  ChildProcess run({"/usr/bin/strace", "-f", "-qq", "-o", log.string(), "-e", "trace=" + list,
                    WHIRL_SAVE_LOOP, folder.path().string(), "1"});
  run.RemainingLines();
  run.Wait();
  std::map<std::string, int> counts;
  std::FILE* file = std::fopen(log.c_str(), "r");
  char line[4096];
  while (file && std::fgets(line, sizeof line, file)) {
    // What runs after the save has returned (a sanitizer's report at exit) is not part of it.
    if (std::string(line).find("\"saved 1 ") != std::string::npos) break;
    for (const std::string& call : calls)
      if (std::string(line).find(" " + call + "(") != std::string::npos ||
          std::string(line).rfind(call + "(", 0) == 0)
        ++counts[call];
  }
  if (file) std::fclose(file);
  fs::remove(log);
  return counts;
}

TEST(KilledAtOneCall, AKillAtEachWriteSyncAndRenameOfASaveKeepsTheRecord) {
  if (!PtraceAllowed()) GTEST_SKIP() << "strace cannot trace here (ptrace is not permitted)";
  // The leak checker cannot run under ptrace; it would only add a fatal message to every run.
  const char* options = std::getenv("ASAN_OPTIONS");
  ::setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
  TempFolder folder;
  Prepare(folder);
  ASSERT_FALSE(HasFailure());
  const std::vector<std::string> calls = {"write", "fsync", "rename", "renameat", "renameat2"};
  const auto counts = CallsOfOneSave(folder, calls);
  ASSERT_GT(counts.count("fsync") ? counts.at("fsync") : 0, 0);
  int onDisk = *CounterOnDisk(folder);
  int cases = 0;
  int leftBehind = 0;  // temporaries that the kills left for the next start to sweep
  for (const auto& [call, count] : counts) {
    for (int n = 1; n <= count; ++n) {
      const std::string when = call + " #" + std::to_string(n);
      ChildProcess run({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                        "inject=" + call + ":signal=KILL:when=" + std::to_string(n), WHIRL_SAVE_LOOP,
                        folder.path().string(), "1"});
      ASSERT_TRUE(run.started());
      const Report report = Parse(run.RemainingLines());
      run.Wait();
      EXPECT_FALSE(report.lastSaved) << when << ": the run was not stopped before its save returned";
      onDisk = CheckAfterKill(folder, onDisk, report, true, when);
      for (const auto& entry : fs::directory_iterator(folder.path()))
        leftBehind += entry.path().filename().string().find(".tmp-") != std::string::npos;
      ++cases;
    }
  }
  std::printf("%d kills at single calls left %d temporaries\n", cases, leftBehind);
  EXPECT_GT(leftBehind, 0);
  // The next start sweeps whatever the last kill left and loads what is on disk.
  ChildProcess last({WHIRL_SAVE_LOOP, folder.path().string(), "0"});
  const Report report = Parse(last.RemainingLines());
  ASSERT_TRUE(report.loaded);
  EXPECT_EQ(*report.loaded, onDisk);
  EXPECT_EQ(report.leftovers, 0);
}

}  // namespace
}  // namespace whirl
