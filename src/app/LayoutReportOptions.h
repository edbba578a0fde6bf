// What `whirl layout-report` was asked for: the window's size, the language, and how to print.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace whirl {

struct LayoutReportOptions {
  /// The window in pixels.
  glm::ivec2 size{540, 960};
  /// A shipped language table's code, in either case.
  std::string lang = "EN";
  bool json = false;
  std::optional<std::filesystem::path> assetsDir;
};

}  // namespace whirl
