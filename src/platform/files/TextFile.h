// Reads a whole text file, saying what went wrong instead of throwing, so that a damaged or
// missing data file becomes a logged message and a safe value rather than a crash.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace whirl {

/// Why a read failed.
enum class FileError { None, Missing, NotRegularFile, Unreadable, OutsideFolder };

/// The outcome of a read: the text, or the reason there is none.
struct TextFileResult {
  std::string text;
  FileError error = FileError::None;
  /// A sentence naming the file and the cause; empty on success.
  std::string message;

  bool ok() const { return error == FileError::None; }
};

class TextFile {
 public:
  /// The whole file, bytes as they are (no newline translation).
  static TextFileResult Read(const std::filesystem::path& path);
  /// A shipped asset: `relativePath` ("Languages/en.json") inside `assetsDir`. Paths that could
  /// leave the folder (absolute, or with a ".." part) are refused with FileError::OutsideFolder.
  static TextFileResult ReadAsset(const std::filesystem::path& assetsDir, std::string_view relativePath);
};

}  // namespace whirl
