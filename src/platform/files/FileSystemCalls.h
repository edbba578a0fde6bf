// The POSIX calls an atomic write and a whole-file read make, behind an interface so that a test
// can make any one of them fail (or write short) and check that nothing is lost. Each call behaves
// like the POSIX call of the same name: -1 with errno set on failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace whirl {

class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;

  /// mkstemp: replaces the trailing "XXXXXX" of `pathTemplate` and opens the new file.
  virtual int MakeTemp(char* pathTemplate) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;
  /// Opens a folder read-only, so that it can be synced.
  virtual int OpenFolder(const char* path) = 0;
  /// Opens a file read-only. The two read calls are the real ones unless overridden, so that a
  /// test of the write steps need not repeat them.
  virtual int OpenToRead(const char* path);
  virtual ssize_t Read(int fd, void* data, std::size_t size);

  /// The real calls. Stateless, so sharing it is safe.
  static FileSystemCalls& System();
  /// The real calls but for the syncs, which succeed at once: for files nobody keeps (the
  /// record of a simulation or a benchmark on a temporary folder), where waiting for the disk
  /// would be most of the time spent.
  static FileSystemCalls& WithoutSync();
};

}  // namespace whirl
