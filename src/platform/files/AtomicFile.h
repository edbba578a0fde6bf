// Replaces a file so that a crash or a full disk at any moment leaves either the old contents or
// the new ones, never a mix: write a temporary beside it, sync it, rename it over the target, then
// sync the folder so that the rename itself is on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/FileSystemCalls.h"

namespace whirl {

/// The step of an atomic write that failed.
enum class AtomicWriteStep { None, CreateTemporary, Write, Sync, Close, Rename, OpenFolder, SyncFolder };

/// Name of a step, for messages ("sync").
std::string_view ToString(AtomicWriteStep step);

/// The outcome of AtomicFile::Write.
struct AtomicWriteResult {
  AtomicWriteStep failedStep = AtomicWriteStep::None;
  /// errno of the failed call (0 on success).
  int errorNumber = 0;
  /// "<step> <path>: <errno text>", empty on success.
  std::string error;

  bool ok() const { return failedStep == AtomicWriteStep::None; }
};

class AtomicFile {
 public:
  /// Writes `bytes` to `path`, creating or replacing it; the folder must exist. Before the rename
  /// any failure removes the temporary and leaves the old file as it was; a failure of the two
  /// folder steps comes after the rename, so the file then holds the new bytes but their
  /// durability is not confirmed. The file is created readable by its owner only.
  static AtomicWriteResult Write(const std::filesystem::path& path, std::string_view bytes,
                                 FileSystemCalls& calls = FileSystemCalls::System());

  /// Whether the system takes the names of the temporaries of `path`: false when they are too
  /// long for it (its limit on a whole path), so that every write of `path` would fail.
  static bool CanName(const std::filesystem::path& path);

  /// Removes the temporaries that writes of `path` left beside it when they were cut off (a crash,
  /// a kill) before their rename. Call it only while no write of `path` is under way, at start.
  /// Anything else in the folder, a folder with a temporary's name included, is left alone.
  /// Returns how many were removed.
  static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace whirl
