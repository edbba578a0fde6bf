/*
 * Finds the Text on its own object at each call; without one, nothing happens.
 */
#include "content/ui/LocalizedLabel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace whirl {

void LocalizedLabel::ShowLocalizedText(const std::string& text) {
  if (Text* label = GetComponent<Text>()) label->text = text;
}

}  // namespace whirl
