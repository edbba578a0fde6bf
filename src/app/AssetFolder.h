// Finds the shipped assets folder: the one named on the command line, else `assets` beside the
// binary, else the installed copy, else the source tree's (a development build run in place).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace whirl {

class AssetFolder {
 public:
  /// A folder counts as the assets when it holds the shaders.
  static bool Holds(const std::filesystem::path& folder);
  /// The folder to use; null with the reason in `error` when none is found. A folder given on
  /// the command line is used only if it holds the assets; there is no fallback from it.
  static std::optional<std::filesystem::path> Find(const std::optional<std::filesystem::path>& given,
                                                   const std::filesystem::path& binaryFolder,
                                                   std::string& error);
  /// The folder the running binary is in (empty when it cannot be told).
  static std::filesystem::path BinaryFolder();
};

}  // namespace whirl
