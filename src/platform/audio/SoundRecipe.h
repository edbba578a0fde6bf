// A sound effect as data: layers that sound together (each from its own start), the peak the
// whole is brought to, and, for a sound that repeats while something lasts, its loop length.
#pragma once

#include <vector>

#include "platform/audio/VoiceRecipe.h"

namespace whirl {

struct SoundRecipe {
  std::vector<VoiceRecipe> layers;
  /// The largest magnitude of the rendered sound, above 0 and at most 1.
  float peak = 0.8f;
  /// Seconds of one turn of a looping sound; 0 for a sound that plays once.
  float loopSeconds = 0.0f;

  bool looped() const { return loopSeconds > 0.0f; }
};

}  // namespace whirl
