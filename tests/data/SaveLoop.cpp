// A run of the game reduced to its record, for the tests that kill it: it loads a data folder,
// reports what it loaded and how many temporaries the load left, then saves records with a
// counter one higher each time and reports each save once it has returned. With --hold it saves
// nothing and keeps the folder until its standard input closes.
//
//   save_loop DIR SAVES [--hold]     SAVES < 0: save until killed
//
// Its standard output carries only "loaded N leftovers K" and "saved N" lines (log lines go to
// standard error).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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
    std::fprintf(stderr, "usage: save_loop DIR SAVES [--hold]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const long saves = std::strtol(argv[2], nullptr, 10);
  const bool hold = argc > 3 && std::string_view(argv[3]) == "--hold";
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
  for (long i = 0; saves < 0 || i < saves; ++i) {
    data.SetAttemptCount(++counter);
    if (!data.lastSaveOk()) return 1;
    std::printf("saved %d\n", counter);
    std::fflush(stdout);
  }
  return 0;
}
