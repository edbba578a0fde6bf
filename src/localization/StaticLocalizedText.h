// A scene text that never changes while the game runs: it names its text id and is filled once at
// boot, when the localization manager loads its table.
#pragma once

#include <string>

#include "localization/LocalizedTextTarget.h"
#include "platform/scene/Component.h"

namespace whirl {

class StaticLocalizedText : public Component {
 public:
  /// Finds the text target on this object, keeps it in `localized_text` and shows the text of
  /// `localized_id` from the registered LocalizationManager. Without a target it logs a warning
  /// and changes nothing.
  void Init();

  /// Set with the scene.
  std::string localized_id;
  /// A component of the same object, so it lives exactly as long as this one; null before Init.
  LocalizedTextTarget* localized_text = nullptr;
};

}  // namespace whirl
