// Joins a folder and a relative path that may come from data (a file name in a JSON table), and
// refuses any path that could point outside the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace whirl {

class AssetPath {
 public:
  /// `folder / relative`, or nothing when `relative` is empty, absolute (or has a drive or root
  /// name), contains a ".." part or a NUL byte. "." parts are harmless and kept.
  static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder,
                                                   std::string_view relative);
};

}  // namespace whirl
