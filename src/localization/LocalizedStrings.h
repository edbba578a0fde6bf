// One entry of a language table: a text id and the text it stands for in that language.
#pragma once

#include <string>

namespace whirl {

struct LocalizedStrings {
  /// Compared exactly (case-sensitive) by lookups.
  std::string ID;
  /// May hold numbered placeholders ({0}, {1}) and the markup every game text may carry.
  std::string value;
};

}  // namespace whirl
