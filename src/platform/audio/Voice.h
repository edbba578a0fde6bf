// One sounding of a layer: its oscillator, filters and envelope run frame by frame, while the
// sweeps and wobbles are read every few frames (often enough that nothing steps: the pitch and the
// level glide from one reading to the next).
#pragma once

#include <cstddef>
#include <span>

#include "platform/audio/Envelope.h"
#include "platform/audio/OnePoleFilter.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/VoiceRecipe.h"

namespace whirl {

class Voice {
 public:
  /// `recipe` must outlive the voice. `pitchScale` multiplies the recipe's pitch (the note's
  /// frequency, a step's transposition); the gate stays open for `gateFrames`.
  Voice(const VoiceRecipe& recipe, float pitchScale, std::size_t gateFrames, float gain);

  /// Frames until the voice falls silent for good.
  std::size_t frameCount() const { return frames_; }
  /// Writes the next frames over `out`; fewer than asked only when the voice ends. Returns them.
  std::size_t Render(std::span<float> out);

 private:
  /// Renders at most one control block.
  void RenderBlock(std::span<float> out);
  /// The oscillator's cycles a frame `time` seconds in.
  float RateAt(double time) const;
  /// The level over the envelope `time` seconds in: volume sweep, tremolo and gain.
  float LevelAt(double time) const;

  const VoiceRecipe& recipe_;
  float pitchScale_;
  float gain_;
  Oscillator oscillator_;
  EnvelopeCursor envelope_;
  OnePoleFilter lowPass_;
  OnePoleFilter highPass_;
  std::size_t frames_;
  std::size_t frame_ = 0;
  double life_;
  // The readings at the start of the next block.
  float rate_;
  float level_;
};

}  // namespace whirl
