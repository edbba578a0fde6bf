/*
 * Passes player records from callers to one writer thread through a queue guarded by mutex_. The
 * thread lets go of the lock while it builds the text and writes the file, so callers can queue
 * more meanwhile, and takes it again to publish the result.
 */
#include "data/RecordWriter.h"

#include <algorithm>
#include <utility>

#include "data/PlayerDataJson.h"

namespace whirl {

RecordWriter::RecordWriter() : thread_([this] { Run(); }) {
  // The thread may already be in Run, so even these reservations need the lock.
  std::lock_guard lock(mutex_);
  waiting_.reserve(4);
  spares_.reserve(4);
}

RecordWriter::~RecordWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  thread_.join();
}

void RecordWriter::Write(const std::filesystem::path& path, const PlayerData& record, FileSystemCalls& calls,
                         bool wake) {
  {
    std::lock_guard lock(mutex_);
    // A job being written has left waiting_, so a save for the same path then queues a new job
    // behind it.
    auto same = std::find_if(waiting_.begin(), waiting_.end(),
                             [&](const Job& job) { return job.path.native() == path.native(); });
    if (same == waiting_.end()) {
      // A written job's strings and lists take the copy, so that a save need not allocate.
      if (spares_.empty()) {
        waiting_.emplace_back();
      } else {
        waiting_.push_back(std::move(spares_.back()));
        spares_.pop_back();
      }
      same = waiting_.end() - 1;
      same->path = path;
    }
    same->record = record;
    same->calls = &calls;
    unannounced_ = !wake;
  }
  if (wake) work_.notify_one();  // outside the lock, so that the writer does not wake into a held mutex
}

void RecordWriter::Wake() {
  {
    std::lock_guard lock(mutex_);
    if (!std::exchange(unannounced_, false)) return;
  }
  work_.notify_one();
}

void RecordWriter::Flush() {
  Wake();
  std::unique_lock lock(mutex_);
  // Run removes a job before writing it, so an empty queue alone does not mean the last record is
  // written.
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

std::optional<AtomicWriteResult> RecordWriter::TakeLatest() {
  std::lock_guard lock(mutex_);
  return std::exchange(latest_, std::nullopt);
}

void RecordWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, with nothing left to write
    Job job = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    if (waiting_.empty()) unannounced_ = false;  // it found them awake
    writing_ = true;
    lock.unlock();
    AtomicWriteResult result = AtomicFile::Write(job.path, PlayerDataJson::ToText(job.record), *job.calls);
    lock.lock();
    // The capacity reserved at the start limits the spares kept, so this push does not reallocate
    // under the lock.
    if (spares_.size() < spares_.capacity()) spares_.push_back(std::move(job));
    latest_ = std::move(result);
    writing_ = false;
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace whirl
