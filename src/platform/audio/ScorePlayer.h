// Renders a score's loop to interleaved stereo float PCM at Pcm::sampleRate, one buffer for each
// stem, all the loop's length. Notes that ring past the loop's end come back in at its start, so
// the loop repeats without a seam. The stems share one scale: all of them together peak at the
// score's peak, so any mix of them stays within it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/Score.h"

namespace whirl {

class ScorePlayer {
 public:
  /// Frames of one loop (each two samples: left, right).
  static std::size_t FrameCount(const Score& score);
  /// Renders each stem into its buffer, which must hold 2 * FrameCount(score) samples; with fewer
  /// or more buffers than stems, or a buffer of another size, it only silences them and returns
  /// false.
  static bool Render(const Score& score, std::span<const std::span<float>> stems);
  static std::vector<std::vector<float>> Render(const Score& score);
};

}  // namespace whirl
