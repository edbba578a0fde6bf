// The shapes a synthesizer voice can sound.
#pragma once

namespace whirl {

enum class Waveform {
  Sine,
  /// A pulse: high for `pulseWidth` of each cycle; 0.5 is the hollow square.
  Square,
  Saw,
  Triangle,
  /// Seeded random values, new at every frame, or held for a cycle when the voice has a pitch.
  Noise,
};

}  // namespace whirl
