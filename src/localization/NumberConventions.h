// How a language writes numbers: the mark between groups of three digits, the decimal mark, the
// suffix of the short form of thousands, and from which size digits are grouped. Kept by table
// code, beside the tables rather than in them: a damaged table then never changes how a count
// reads, and the files stay plain texts for translators.
#pragma once

#include <string_view>

namespace whirl {

struct NumberConventions {
  /// UTF-8; French and Russian group with a (narrow) no-break space, so a count never wraps.
  std::string_view groupSeparator;
  std::string_view decimalMark;
  /// After the short form's digits, with nothing between: "12.5K".
  std::string_view thousandsSuffix;
  /// The smallest whole part that is grouped: Spanish keeps four digits together ("2500").
  int groupFrom = 1000;

  /// The conventions of a table code ("DE"); English's for a code without its own, and for "".
  static const NumberConventions& Of(std::string_view code);
};

}  // namespace whirl
