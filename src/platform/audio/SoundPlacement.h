// Where a sound of the world is heard from the listener (the camera): how loud, given how far it
// is, and how far left or right. Near sounds play at full level; past the reference distance the
// level falls with the distance, as it does in the open.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace whirl {

struct SoundListener {
  glm::vec3 position{0.0f};
  /// The listener's right, along the ground.
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  /// Metres within which a sound is heard at its full level.
  float referenceDistance = 25.0f;
};

struct SoundPlacement {
  /// 0 to 1.
  float gain = 1.0f;
  /// -1 all left to 1 all right.
  float pan = 0.0f;

  /// Left and right gains at equal power, times `level`.
  std::array<float, 2> ChannelGains(float level = 1.0f) const;

  /// How `where` is heard by `listener`. A sound at the listener is centred.
  static SoundPlacement Of(const SoundListener& listener, const glm::vec3& where);
};

}  // namespace whirl
