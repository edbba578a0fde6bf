// One language table as it is read from its file: its language's name and its entries in file
// order (the first of two equal ids is the one that counts).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "localization/LocalizedStrings.h"

namespace whirl {

struct LanguageData {
  LanguageData() = default;
  /// A table of that language with no entries yet.
  explicit LanguageData(std::string languageName) : language(std::move(languageName)) {}

  /// The table's own name for its language ("Deutsch"); the game does not read it.
  std::string language;
  std::vector<LocalizedStrings> localizedStrings;
};

}  // namespace whirl
