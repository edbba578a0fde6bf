// The gentlest filter (6 dB an octave): a low-pass that takes the edge off a bright wave or turns
// noise into a rumble, and its high-pass mirror that thins a sound out. It filters a block at a
// time, four frames a step, so the recursion does not hold each frame up behind the one before.
#pragma once

#include <span>

namespace whirl {

class OnePoleFilter {
 public:
  /// The -3 dB point in Hz; at half the sample rate or above the low-pass lets everything through.
  void SetCutoff(float hertz);

  /// Filters `samples` in place, carrying on from the block before.
  void LowPass(std::span<float> samples);
  void HighPass(std::span<float> samples);

 private:
  template <bool highPass>
  void Filter(std::span<float> samples);

  /// y[n] = a y[n-1] + b x[n], and a's powers for four frames at once.
  float a_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, a4_ = 0.0f, b_ = 1.0f;
  float state_ = 0.0f;
};

}  // namespace whirl
