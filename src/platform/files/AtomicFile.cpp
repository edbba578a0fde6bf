#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/log/Log.h"

namespace whirl {

std::string_view ToString(AtomicWriteStep step) {
  switch (step) {
    case AtomicWriteStep::None:
      return "none";
    case AtomicWriteStep::CreateTemporary:
      return "create temporary";
    case AtomicWriteStep::Write:
      return "write";
    case AtomicWriteStep::Sync:
      return "sync";
    case AtomicWriteStep::Close:
      return "close";
    case AtomicWriteStep::Rename:
      return "rename";
    case AtomicWriteStep::OpenFolder:
      return "open folder";
    case AtomicWriteStep::SyncFolder:
      return "sync folder";
  }
  return "unknown";
}

namespace {

/// A temporary is the target's name, this, and the six characters mkstemp puts in place of XXXXXX.
constexpr std::string_view temporaryMark = ".tmp-";
constexpr std::string_view randomPart = "XXXXXX";

AtomicWriteResult Failure(AtomicWriteStep step, int errorNumber, const std::filesystem::path& path) {
  AtomicWriteResult result;
  result.failedStep = step;
  result.errorNumber = errorNumber;
  result.error =
      std::string(ToString(step)) + " " + Log::Quoted(path.string()) + ": " + std::strerror(errorNumber);
  return result;
}

/// Writes every byte: a write may take fewer bytes than asked, or be interrupted by a signal.
bool WriteAll(FileSystemCalls& calls, int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing would loop forever; the disk is full in all but name.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

int SyncRetrying(FileSystemCalls& calls, int fd) {
  int rc;
  do {
    rc = calls.Sync(fd);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

}  // namespace

AtomicWriteResult AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                                    FileSystemCalls& calls) {
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Beside the target, so that the rename stays inside one file system and is atomic.
  std::string temporary = path.string();
  temporary.append(temporaryMark).append(randomPart);

  const int fd = calls.MakeTemp(temporary.data());
  if (fd < 0) return Failure(AtomicWriteStep::CreateTemporary, errno, path);

  auto abandon = [&](AtomicWriteStep step, int errorNumber, bool closeFirst) {
    if (closeFirst) calls.Close(fd);
    calls.Unlink(temporary.c_str());
    return Failure(step, errorNumber, path);
  };

  if (!WriteAll(calls, fd, bytes)) return abandon(AtomicWriteStep::Write, errno, true);
  if (SyncRetrying(calls, fd) != 0) return abandon(AtomicWriteStep::Sync, errno, true);
  // close is never retried: on Linux the descriptor is gone even when it reports EINTR, and the
  // bytes are already synced, so EINTR there loses nothing.
  if (calls.Close(fd) != 0 && errno != EINTR) return abandon(AtomicWriteStep::Close, errno, false);
  if (calls.Rename(temporary.c_str(), path.c_str()) != 0)
    return abandon(AtomicWriteStep::Rename, errno, false);

  const int folderFd = calls.OpenFolder(folder.c_str());
  if (folderFd < 0) return Failure(AtomicWriteStep::OpenFolder, errno, path);
  if (SyncRetrying(calls, folderFd) != 0) {
    const int errorNumber = errno;
    calls.Close(folderFd);
    return Failure(AtomicWriteStep::SyncFolder, errorNumber, path);
  }
  calls.Close(folderFd);
  return {};
}

bool AtomicFile::CanName(const std::filesystem::path& path) {
  std::string temporary = path.string();
  temporary.append(temporaryMark).append(randomPart);
  std::error_code code;
  static_cast<void>(std::filesystem::symlink_status(temporary, code));  // a missing file is no error
  return code != std::errc::filename_too_long;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string().append(temporaryMark);
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code code;
  std::vector<std::filesystem::path> leftovers;  // collected first: removing while iterating is unspecified
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + randomPart.size() && name.starts_with(prefix) &&
        entry.is_regular_file(code))
      leftovers.push_back(entry.path());
  }
  int removed = 0;
  for (const std::filesystem::path& leftover : leftovers) removed += std::filesystem::remove(leftover, code);
  return removed;
}

}  // namespace whirl
