// Where a static localized text writes: the UI's text widget implements it on its own object, so
// that localization needs nothing of the UI.
#pragma once

#include <string>

namespace whirl {

class LocalizedTextTarget {
 public:
  virtual ~LocalizedTextTarget() = default;
  /// Replaces the shown text; it may carry the markup every game text may carry.
  virtual void ShowLocalizedText(const std::string& text) = 0;
};

}  // namespace whirl
