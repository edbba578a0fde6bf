// Reads a whole text file, saying what went wrong instead of throwing, so that a damaged or
// missing data file becomes a logged message and a safe value rather than a crash.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/FileSystemCalls.h"

namespace whirl {

/// Why a read failed. NotRegularFile is anything at the path that no read makes a file of: a
/// folder, a device, a pipe, or a link that loops. Unreadable is a file that is there but could
/// not be opened or read this time (no permission, a failing disk), and may read well later.
enum class FileError { None, Missing, NotRegularFile, Unreadable, OutsideFolder };

/// The step of a read that failed.
enum class ReadStep { None, LookUp, Open, Read };

/// Name of a step, for messages ("open").
std::string_view ToString(ReadStep step);

/// The outcome of a read: the text, or the reason there is none.
struct TextFileResult {
  std::string text;
  FileError error = FileError::None;
  /// A sentence naming the file and the cause; empty on success.
  std::string message;
  ReadStep failedStep = ReadStep::None;
  /// errno of the failed call; 0 on success, and when no call failed but the file is of another
  /// kind or outside its folder.
  int errorNumber = 0;

  bool ok() const { return error == FileError::None; }
};

class TextFile {
 public:
  /// The whole file, bytes as they are (no newline translation). A read that fails partway gives
  /// no text, never the part read.
  static TextFileResult Read(const std::filesystem::path& path,
                             FileSystemCalls& calls = FileSystemCalls::System());
  /// A shipped asset: `relativePath` ("Languages/EN.json") inside `assetsDir`. Paths that could
  /// leave the folder (absolute, or with a ".." part) are refused with FileError::OutsideFolder.
  static TextFileResult ReadAsset(const std::filesystem::path& assetsDir, std::string_view relativePath);
};

}  // namespace whirl
