// One voice's source: a phase that runs at the voice's frequency, read through a waveform. The
// square and the saw are band-limited (polyBLEP), so high notes do not fold back as aliases, and
// every shape but the square starts at 0.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/NoiseGenerator.h"
#include "platform/audio/Waveform.h"

namespace whirl {

class Oscillator {
 public:
  /// `pulseWidth` (0 to 1, exclusive) is the square's high share of a cycle; `seed` the noise's.
  Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed);

  /// Fills `out` with the next samples, the rate moving in a straight line from `fromCyclesPerFrame`
  /// to `toCyclesPerFrame` across them (the frequency over the sample rate; above 0.5 counts as
  /// 0.5), so a sweep glides rather than steps. Noise at a rate of 0, or of a cycle a frame and
  /// more, is white.
  void Fill(std::span<float> out, float fromCyclesPerFrame, float toCyclesPerFrame);
  void Fill(std::span<float> out, float cyclesPerFrame) { Fill(out, cyclesPerFrame, cyclesPerFrame); }

 private:
  void FillNoise(std::span<float> out, float fromCyclesPerFrame, float toCyclesPerFrame);

  Waveform waveform_;
  float pulseWidth_;
  float phase_ = 0.0f;
  float held_ = 0.0f;
  NoiseGenerator noise_;
};

}  // namespace whirl
