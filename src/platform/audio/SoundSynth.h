// Renders a sound recipe to mono float PCM at Pcm::sampleRate. The same recipe always gives the
// same samples. A one-shot sound lasts until its last layer falls silent and fades in and out
// over Pcm::edgeFadeFrames, so it starts and stops at 0; a looping one lasts its loop length, its
// tails wrapped back to its start, so it repeats without a seam. Either way the peak is the
// recipe's.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace whirl {

class SoundSynth {
 public:
  static std::size_t FrameCount(const SoundRecipe& recipe);
  /// Renders into `out`, which must hold FrameCount(recipe) frames; otherwise it only silences
  /// `out` and returns false.
  static bool Render(const SoundRecipe& recipe, std::span<float> out);
  static std::vector<float> Render(const SoundRecipe& recipe);
};

}  // namespace whirl
