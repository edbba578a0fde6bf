/*
 * Writes a tournament round cell's header text and tints the image on its own object, skipping
 * whichever is absent.
 */
#include "tournament/RoundCell.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {

void RoundCell::Init(std::string_view label) {
  if (header) header->text.assign(label);
}

void RoundCell::SetColor(const glm::vec4& color) {
  if (UiImage* image = GetComponent<UiImage>()) image->color = color;
}

}  // namespace whirl
