// Adds layers into a buffer the caller owns, mono or interleaved stereo, each at its start frame
// and with a gain for each channel. A looped buffer takes whatever runs past its end back in at
// its start, so the loop point carries the tails of the notes before it like any other moment.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/audio/VoiceRecipe.h"

namespace whirl {

class VoiceMixer {
 public:
  /// `channels` is 1 or 2; `buffer` holds whole frames of them.
  VoiceMixer(std::span<float> buffer, std::size_t channels, bool looped);

  /// Frames a layer sounds for with its gate open `gateFrames`: its start, its steps and each
  /// one's release.
  static std::size_t LayerFrames(const VoiceRecipe& layer, std::size_t gateFrames);

  /// Adds `layer` (and each of its steps) from `startFrame` on. `pitchScale` multiplies its
  /// pitch; `channelGains` holds a gain for each channel. Outside a loop, what would run past the
  /// buffer's end is left out.
  void AddLayer(const VoiceRecipe& layer, std::size_t startFrame, float pitchScale, std::size_t gateFrames,
                const std::array<float, 2>& channelGains);

 private:
  /// Adds `samples` from `frame` on, all inside the buffer.
  void Add(std::span<const float> samples, std::size_t frame, const std::array<float, 2>& channelGains);

  std::span<float> buffer_;
  std::size_t channels_;
  std::size_t frames_;
  bool looped_;
};

}  // namespace whirl
