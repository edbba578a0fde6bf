#include "platform/files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/log/Log.h"

namespace whirl {

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      error_(std::move(other.error_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = std::exchange(other.outcome_, Outcome::Failed);
    error_ = std::move(other.error_);
  }
  return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
  // Closing the descriptor drops the lock; the file stays, so that the next start reuses it.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

FileLock FileLock::TryTake(const std::filesystem::path& path) {
  FileLock lock;
  // O_NOFOLLOW: a link planted in the lock file's place is not followed to create a file elsewhere.
  lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock.fd_ < 0) {
    lock.error_ = Log::Quoted(path.string()) + ": " + std::strerror(errno);
    return lock;
  }
  // Only a plain file is a lock: a pipe or a device in its place is something else's.
  struct stat info {};
  const bool known = ::fstat(lock.fd_, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    lock.error_ = Log::Quoted(path.string()) + ": " + (known ? "not a regular file" : std::strerror(errno));
    lock.Release();
    return lock;
  }
  int rc;
  do {
    rc = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    lock.outcome_ = Outcome::Held;
  } else if (errno == EWOULDBLOCK) {
    lock.outcome_ = Outcome::TakenByAnother;
    lock.Release();
  } else {
    lock.error_ = Log::Quoted(path.string()) + ": " + std::strerror(errno);
    lock.Release();
  }
  return lock;
}

}  // namespace whirl
