// Kills a run that saves back to back, at random moments and at each write, sync and rename of
// one save, and checks that every time the record still loads and is the last save or the one
// before, and that the next start clears what the cut-off write left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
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

/// What one run of save_loop said before it ended.
struct Report {
  std::optional<int> loaded;
  int leftovers = 0;
  std::optional<int> lastSaved;
};

Report Parse(const std::vector<std::string>& lines) {
  Report report;
  for (const std::string& line : lines) {
    int a = 0, b = 0;
    if (std::sscanf(line.c_str(), "loaded %d leftovers %d", &a, &b) == 2) {
      report.loaded = a;
      report.leftovers = b;
    } else if (std::sscanf(line.c_str(), "saved %d", &a) == 1) {
      report.lastSaved = a;
    }
  }
  return report;
}

/// The counter of the record on disk, or nothing when the file is not a loadable record.
std::optional<int> CounterOnDisk(const TempFolder& folder) {
  const auto parse = PlayerDataJson::Parse(folder.ReadFile("playerData.json"));
  if (!parse.record) return std::nullopt;
  return parse.record->attemptCount;
}

/// Checks one killed run against the counter that was on disk when it began; returns the new one.
int CheckAfterKill(const TempFolder& folder, int before, const Report& report, const std::string& when) {
  if (report.loaded) {
    EXPECT_EQ(*report.loaded, before) << when << ": the start did not load the record on disk";
    EXPECT_EQ(report.leftovers, 0) << when << ": the start left temporaries of a cut-off save";
  }
  const int last = report.lastSaved.value_or(before);
  const std::optional<int> now = CounterOnDisk(folder);
  EXPECT_TRUE(now) << when << ": the record does not load";
  if (!now) return before;
  // A save the run had not yet reported may have reached the disk just before the kill.
  EXPECT_TRUE(*now == last || *now == last + 1) << when << ": on disk " << *now << ", last saved " << last;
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

TEST(KilledWhileSaving, AThousandKillsAtRandomMomentsNeverLoseMoreThanTheSaveUnderWay) {
  TempFolder folder;
  const auto start = Prepare(folder);
  ASSERT_FALSE(HasFailure());
  std::mt19937 random(20261223);
  // A save takes well under a millisecond, so the moments cover the load (with its backup write)
  // and some tens of saves after it, whatever a start costs on this build.
  std::uniform_int_distribution<long> moment(0, start.count() + 20'000);
  int onDisk = 0;
  int killedInSaves = 0;
  for (int kill = 0; kill < 1000 && !::testing::Test::HasFailure(); ++kill) {
    ChildProcess run({WHIRL_SAVE_LOOP, folder.path().string(), "-1"});
    ASSERT_TRUE(run.started());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    run.Kill();
    run.Wait();
    const Report report = Parse(run.RemainingLines());
    killedInSaves += report.loaded.has_value();
    onDisk = CheckAfterKill(folder, onDisk, report, "kill " + std::to_string(kill));
  }
  std::printf("%d of 1000 kills came after the load; the record reached %d saves\n", killedInSaves, onDisk);
  EXPECT_GT(killedInSaves, 50);  // else the moments missed the saves and the test proved little
}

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
    if (std::string(line).find("\"saved 1\\n\"") != std::string::npos) break;
    for (const std::string& call : calls)
      if (std::string(line).find(" " + call + "(") != std::string::npos ||
          std::string(line).rfind(call + "(", 0) == 0)
        ++counts[call];
  }
  if (file) std::fclose(file);
  fs::remove(log);
  return counts;
}

TEST(KilledWhileSaving, AKillAtEachWriteSyncAndRenameOfASaveKeepsTheRecord) {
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
      onDisk = CheckAfterKill(folder, onDisk, report, when);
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
