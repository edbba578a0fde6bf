/*
 * Connects a scene text to its target on the same object and hands it the string for its id. The
 * target is looked up first, so localized_text is set even when no manager is registered.
 */
#include "localization/StaticLocalizedText.h"

#include "localization/LocalizationManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace whirl {

void StaticLocalizedText::Init() {
  localized_text = GetComponent<LocalizedTextTarget>();
  if (!localized_text) {
    Log::Warn("Localization", "\"{}\" has no text to show \"{}\" in", gameObject().name, localized_id);
    return;
  }
  const LocalizationManager* strings = LocalizationManager::Instance;
  if (!strings) {
    Log::Warn("Localization", "\"{}\" was filled before the localization manager woke", gameObject().name);
    return;
  }
  localized_text->ShowLocalizedText(strings->GetLocalizedString(localized_id));
}

}  // namespace whirl
