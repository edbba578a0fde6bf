// The bridge from a static localized text to the label on its object: the localization pass
// writes through it into the Text, so localization needs nothing of the UI.
#pragma once

#include <string>

#include "localization/LocalizedTextTarget.h"
#include "platform/scene/Component.h"

namespace whirl {

class LocalizedLabel : public Component, public LocalizedTextTarget {
 public:
  /// Sets the Text on this object (markup kept: table texts may carry it).
  void ShowLocalizedText(const std::string& text) override;
};

}  // namespace whirl
