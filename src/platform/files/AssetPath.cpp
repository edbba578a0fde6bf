#include "platform/files/AssetPath.h"

namespace whirl {

std::optional<std::filesystem::path> AssetPath::Join(const std::filesystem::path& folder,
                                                     std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  // A backslash is a separator on some platforms; a data file written there must not climb out here.
  if (relative.find('\\') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path path(relative);
  if (path.has_root_path()) return std::nullopt;
  for (const auto& part : path)
    if (part == "..") return std::nullopt;
  return folder / path;
}

}  // namespace whirl
