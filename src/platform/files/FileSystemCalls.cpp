/*
 * Forwards each call straight to the system and hands out two shared instances, one of which skips
 * the disk sync. Results and errno pass through untouched, so handling EINTR and short writes is
 * left to the caller.
 */
#include "platform/files/FileSystemCalls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

namespace whirl {

// O_CLOEXEC keeps a program started later from inheriting the descriptor, and O_NOCTTY keeps a
// terminal at this path from becoming the controlling one.
int FileSystemCalls::OpenToRead(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY); }

ssize_t FileSystemCalls::Read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }

namespace {

class PosixCalls : public FileSystemCalls {
 public:
  int MakeTemp(char* pathTemplate) override { return ::mkostemp(pathTemplate, O_CLOEXEC); }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  int Sync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return std::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }
  int OpenFolder(const char* path) override { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
};

class UnsyncedCalls final : public PosixCalls {
 public:
  int Sync(int) override { return 0; }
};

}  // namespace

FileSystemCalls& FileSystemCalls::System() {
  static PosixCalls calls;
  return calls;
}

FileSystemCalls& FileSystemCalls::WithoutSync() {
  static UnsyncedCalls calls;
  return calls;
}

}  // namespace whirl
