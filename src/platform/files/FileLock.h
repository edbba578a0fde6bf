// An exclusive advisory lock on a file, held for as long as the object lives, so that two copies
// of the game on one data folder cannot both write the record. The system drops it when the
// process ends in any way, a kill included, so no stale lock is ever left behind.
#pragma once

#include <filesystem>
#include <string>

namespace whirl {

class FileLock {
 public:
  /// How an attempt to take the lock ended.
  enum class Outcome { Held, TakenByAnother, Failed };

  /// Holds nothing.
  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  /// Creates `path` when missing (owner-only) and takes its lock without waiting. Another holder,
  /// in this process or another, gives Outcome::TakenByAnother; anything else in its place (a
  /// folder, a link, a pipe, a file this user may not open) or a lock that cannot be taken gives
  /// Outcome::Failed, with `error` saying why.
  static FileLock TryTake(const std::filesystem::path& path);

  Outcome outcome() const { return outcome_; }
  bool held() const { return outcome_ == Outcome::Held; }
  /// "<path>: <errno text>" when the outcome is Failed; empty otherwise.
  const std::string& error() const { return error_; }

 private:
  void Release();

  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  std::string error_;
};

}  // namespace whirl
