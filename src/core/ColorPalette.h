// The colours a spinner can wear, in order: the record's colorIndex picks the player's, and
// opponents draw one at random.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace whirl {

struct StageColors {
  glm::vec4 playerColor{1.0f};
};

struct ColorPalette {
  std::vector<StageColors> stageColorsList;
};

}  // namespace whirl
