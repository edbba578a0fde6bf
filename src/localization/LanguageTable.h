// The language table files: which file holds a table code, and reading one into a LanguageData,
// saying what is wrong with a damaged one instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/LanguageData.h"

namespace whirl {

/// A parsed table, or why there is none.
struct LanguageTableResult {
  LanguageData data;
  /// Empty on success; otherwise a phrase that follows the file's name ("is not valid JSON (...)").
  std::string error;

  bool ok() const { return error.empty(); }
};

class LanguageTable {
 public:
  /// The code upper-cased ("de" gives "DE"); nothing unless it is exactly two ASCII letters, so
  /// that a code from the command line or a setting can never form another path.
  static std::optional<std::string> NormalizeCode(std::string_view code);
  /// The asset path of a normalised code: "Languages/DE.json".
  static std::string FileFor(std::string_view code);
  /// A table file's text: a JSON object whose "localizedStrings" is a list of objects with string
  /// "ID" and "value". "language" is kept when it is a string. Anything else is refused whole.
  static LanguageTableResult Parse(std::string_view text);
};

}  // namespace whirl
