// Writes player records on a thread of its own, so that a save never waits for the disk (or for
// the JSON text) in the middle of a frame. A newer record for a file replaces one still waiting
// for it; Flush waits until every record asked for is written. A save wakes the writer at once,
// or when its caller says (Wake): the wake-up costs 20-40 us on a virtual machine, more than a
// busy fixed step, while a writer that only looked for work now and then would leave the last
// changes to a kill.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "data/PlayerData.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystemCalls.h"

namespace whirl {

class RecordWriter {
 public:
  RecordWriter();
  /// Writes what is still waiting, then stops.
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  /// Queues `record` for `path` through `calls`, which must outlive the write, and wakes the writer
  /// unless `wake` is false (then Wake or Flush does).
  void Write(const std::filesystem::path& path, const PlayerData& record, FileSystemCalls& calls,
             bool wake = true);
  /// Wakes the writer for the records queued without waking it.
  void Wake();
  /// Returns once every queued record is written (or has failed).
  void Flush();
  /// The outcome of the latest write finished since the last call, if any.
  std::optional<AtomicWriteResult> TakeLatest();

 private:
  struct Job {
    std::filesystem::path path;
    PlayerData record;
    FileSystemCalls* calls;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable work_;  // a record waits, or the writer stops
  std::condition_variable idle_;  // nothing waits and nothing is being written
  std::vector<Job> waiting_;
  std::vector<Job> spares_;  // written jobs, whose storage the next saves reuse
  bool writing_ = false;
  bool stopping_ = false;
  bool unannounced_ = false;  // a record waits that the writer was not woken for
  std::optional<AtomicWriteResult> latest_;
  std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace whirl
