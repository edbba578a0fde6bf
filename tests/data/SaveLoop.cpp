// A run of the game reduced to its record, for the tests that kill it: it loads a data folder,
// reports what it loaded and how many temporaries the load left, then saves records with a
// counter one higher each time and reports each save once it has returned, with the moment it
// returned. With --behind it saves behind the game as the running game does, one save a
// millisecond (each its own write, as the game's are); with --hold it saves nothing and keeps the
// folder until its standard input closes.
//
//   save_loop DIR SAVES [--hold | --behind]     SAVES < 0: save until killed
//
// Its standard output carries only "loaded N leftovers K" and "saved N T" lines, T in
// microseconds of the steady clock, which every process of the machine shares (log lines go to
// standard error).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "DataRun.h"
#include "platform/log/Log.h"

namespace {

int Temporaries(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += entry.path().filename().string().find(".tmp-") != std::string::npos;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: save_loop DIR SAVES [--hold | --behind]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const long saves = std::strtol(argv[2], nullptr, 10);
  const std::string_view mode = argc > 3 ? argv[3] : "";
  const bool hold = mode == "--hold";
  const bool behind = mode == "--behind";
  whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);

  whirl::DataRun run(folder);
  whirl::DataManager& data = run.data();
  int counter = data.GetAttemptCount();
  std::printf("loaded %d leftovers %d\n", counter, Temporaries(folder));
  std::fflush(stdout);
  if (hold) {
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
  }
  data.SetSavesBehind(behind);
  for (long i = 0; saves < 0 || i < saves; ++i) {
    if (behind && i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    data.SetAttemptCount(++counter);
    if (!data.lastSaveOk()) return 1;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("saved %d %lld\n", counter,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stdout);
  }
  return 0;
}
