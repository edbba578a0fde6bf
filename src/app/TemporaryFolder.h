// A folder of its own for a record that is thrown away after the run (`whirl simulate` without
// --data-dir, `whirl layout-report`).
#pragma once

#include <filesystem>
#include <string_view>

namespace whirl {

/// A fresh folder "<prefix>-XXXXXX" under the system's temporary folder, made with mkdtemp so
/// that no other process can have it; empty on failure.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

}  // namespace whirl
