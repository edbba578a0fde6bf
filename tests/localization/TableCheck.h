// The rules that keep the shipped language tables whole, as functions that list every problem
// they find, so that a broken table names all of its faults in one run.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LanguageData.h"

namespace whirl {

/// The placeholder numbers in a value ("{1} joined #{0}" gives {0, 1}); nothing when a brace is
/// not part of a placeholder, since the screens' formats would show it raw.
std::optional<std::set<int>> Placeholders(std::string_view value);

/// What the code needs of the reference table: each id, with the placeholders it is formatted with.
using RequiredIds = std::map<std::string, std::set<int>>;

/// Problems of the reference table itself: a required id missing or with other placeholders,
/// and every problem of TableProblems against itself.
std::vector<std::string> ReferenceProblems(const LanguageData& reference, const RequiredIds& required);

/// Problems of `table` against `reference`: an id missing or extra, an id twice, a value that is
/// empty, padded with spaces or has other placeholders than the reference's, a stray brace, and
/// a "hail" that is not a list of several clean exclamations.
std::vector<std::string> TableProblems(const LanguageData& reference, const LanguageData& table);

/// The code points of a UTF-8 text (which the JSON reader has already checked).
std::vector<char32_t> CodePoints(std::string_view text);

}  // namespace whirl
