// The game's version as players and bug reports see it ("0.1.0"), taken from the build's project
// version so that there is one place to change it.
#pragma once

#include <string_view>

namespace whirl {

class VersionInfo {
 public:
  /// "major.minor.patch".
  static std::string_view Text();
};

}  // namespace whirl
