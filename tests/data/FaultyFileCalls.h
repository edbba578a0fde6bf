// The real file calls, except that one chosen step of an atomic write fails, writes can be cut
// short, the renames of one chosen file fail, the reads of chosen files fail, and every temporary
// created is counted (one per file write).
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystemCalls.h"
#include "platform/files/TextFile.h"

namespace whirl {

class FaultyFileCalls final : public FileSystemCalls {
 public:
  AtomicWriteStep failAt = AtomicWriteStep::None;
  /// The errno of the failing step; 0: the one that step most often meets (ENOSPC for a write,
  /// EIO for a sync, and so on).
  int failErrno = 0;
  std::size_t maxChunk = std::numeric_limits<std::size_t>::max();
  /// Renames of this file fail (EACCES), whatever `failAt` says; a move aside is one.
  std::filesystem::path failRenamesOf;
  /// Atomic writes begun.
  int writesBegun = 0;
  /// Reads of these files fail at `readFailsAt` (Open or Read) with `readErrno`.
  std::vector<std::filesystem::path> unreadable;
  ReadStep readFailsAt = ReadStep::Read;
  int readErrno = EIO;

  int MakeTemp(char* pathTemplate) override {
    ++writesBegun;
    if (failAt == AtomicWriteStep::CreateTemporary) return Fail(EACCES);
    return real_.MakeTemp(pathTemplate);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (failAt == AtomicWriteStep::Write) return Fail(ENOSPC);
    return real_.Write(fd, data, std::min(size, maxChunk));
  }
  int Sync(int fd) override {
    if (failAt == (fd == folderFd_ ? AtomicWriteStep::SyncFolder : AtomicWriteStep::Sync)) return Fail(EIO);
    return real_.Sync(fd);
  }
  int OpenToRead(const char* path) override {
    const bool chosen = std::find(unreadable.begin(), unreadable.end(), path) != unreadable.end();
    if (chosen && readFailsAt == ReadStep::Open) {
      errno = readErrno;
      return -1;
    }
    const int fd = real_.OpenToRead(path);
    if (chosen) failingFd_ = fd;
    return fd;
  }
  ssize_t Read(int fd, void* data, std::size_t size) override {
    if (fd >= 0 && fd == failingFd_) {
      errno = readErrno;
      return -1;
    }
    return real_.Read(fd, data, size);
  }
  int Close(int fd) override {
    if (fd == failingFd_) failingFd_ = -1;
    const int rc = real_.Close(fd);
    if (fd != folderFd_ && failAt == AtomicWriteStep::Close) return Fail(EIO);
    return rc;
  }
  int Rename(const char* from, const char* to) override {
    if (!failRenamesOf.empty() && std::filesystem::path(from) == failRenamesOf) {
      errno = EACCES;
      return -1;
    }
    if (failAt == AtomicWriteStep::Rename) return Fail(EXDEV);
    return real_.Rename(from, to);
  }
  int Unlink(const char* path) override { return real_.Unlink(path); }
  int OpenFolder(const char* path) override {
    if (failAt == AtomicWriteStep::OpenFolder) return Fail(EMFILE);
    folderFd_ = real_.OpenFolder(path);
    return folderFd_;
  }

 private:
  int Fail(int usual) const {
    errno = failErrno != 0 ? failErrno : usual;
    return -1;
  }
  FileSystemCalls& real_ = FileSystemCalls::System();
  int folderFd_ = -1;
  int failingFd_ = -1;  // the open file of `unreadable` whose reads fail
};

}  // namespace whirl
