/*
 * Fills in a name template and lets mkdtemp create the folder.
 */
#include "app/TemporaryFolder.h"

#include <stdlib.h>

#include <string>

namespace whirl {

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
  std::error_code failed;
  const std::filesystem::path base = std::filesystem::temp_directory_path(failed);
  if (failed) return {};
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace whirl
