/*
 * Looks a path up, opens it and reads to the end through FileSystemCalls, giving either the text
 * or a filled-in failure. ReadAsset checks its relative path with AssetPath::Join before it goes
 * the same way. FailedCall sorts an errno into a FileError, and Failure builds the result.
 */
#include "platform/files/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/files/AssetPath.h"
#include "platform/log/Log.h"

namespace whirl {

std::string_view ToString(ReadStep step) {
  switch (step) {
    case ReadStep::None:
      return "none";
    case ReadStep::LookUp:
      return "look up";
    case ReadStep::Open:
      return "open";
    case ReadStep::Read:
      return "read";
  }
  return "unknown";
}

namespace {

constexpr std::size_t firstChunk = 16 * 1024;

TextFileResult Failure(FileError error, std::string message, ReadStep step = ReadStep::None,
                       int errorNumber = 0) {
  TextFileResult result;
  result.error = error;
  result.message = std::move(message);
  result.failedStep = step;
  result.errorNumber = errorNumber;
  return result;
}

/// A call that failed. A link that loops can never be followed, so it counts as no file rather
/// than as one that may read later.
TextFileResult FailedCall(ReadStep step, int errorNumber, const std::filesystem::path& path) {
  // Any errno not singled out below counts as Unreadable. ENOTDIR is Missing because a parent in
  // the path is not a folder, so nothing can exist beneath it.
  FileError error = FileError::Unreadable;
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) error = FileError::Missing;
  if (errorNumber == ELOOP) error = FileError::NotRegularFile;
  return Failure(error,
                 "cannot " + std::string(ToString(step)) + " " + Log::Quoted(path.string()) + ": " +
                     std::strerror(errorNumber),
                 step, errorNumber);
}

}  // namespace

TextFileResult TextFile::Read(const std::filesystem::path& path, FileSystemCalls& calls) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  // Must come before the test of code, which may be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found)
    return Failure(FileError::Missing, "file not found: " + Log::Quoted(path.string()), ReadStep::LookUp,
                   ENOENT);
  if (code) return FailedCall(ReadStep::LookUp, code.value(), path);
  // Checked before the open, because opening a pipe to read would block until a writer came.
  if (status.type() != std::filesystem::file_type::regular)
    return Failure(FileError::NotRegularFile, "not a regular file: " + Log::Quoted(path.string()));

  const int fd = calls.OpenToRead(path.c_str());
  if (fd < 0) return FailedCall(ReadStep::Open, errno, path);
  // Read to the end rather than to the size the look-up gave: a file can grow, and some (those
  // of /proc) say 0.
  TextFileResult result;
  std::size_t done = 0;
  for (;;) {
    // Grows only when full: 0, 16384, 32768 and so on. Read is therefore never asked for 0 bytes,
    // and a result of 0 can only mean the end. A file of exactly 16384 bytes grows once more to
    // find its end.
    if (done == result.text.size()) result.text.resize(std::max(firstChunk, 2 * result.text.size()));
    const ssize_t got = calls.Read(fd, result.text.data() + done, result.text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Kept before Close, which may overwrite errno.
      const int errorNumber = errno;
      calls.Close(fd);
      return FailedCall(ReadStep::Read, errorNumber, path);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  calls.Close(fd);  // read-only: nothing a failed close could lose
  // Cuts off the unused rest of the buffer; an empty file gives an empty text and still counts as
  // a success.
  result.text.resize(done);
  return result;
}

TextFileResult TextFile::ReadAsset(const std::filesystem::path& assetsDir, std::string_view relativePath) {
  const auto path = AssetPath::Join(assetsDir, relativePath);
  if (!path)
    return Failure(FileError::OutsideFolder,
                   "asset path must stay inside the assets folder: " + Log::Quoted(relativePath));
  return Read(*path);
}

}  // namespace whirl
