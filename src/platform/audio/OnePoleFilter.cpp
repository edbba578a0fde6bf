#include "platform/audio/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Pcm.h"

namespace whirl {

void OnePoleFilter::SetCutoff(float hertz) {
  const float nyquist = 0.5f * static_cast<float>(Pcm::sampleRate);
  if (!(hertz < nyquist)) {
    b_ = 1.0f;
  } else {
    const float w =
        2.0f * std::numbers::pi_v<float> * std::max(hertz, 1.0f) / static_cast<float>(Pcm::sampleRate);
    b_ = 1.0f - std::exp(-w);
  }
  a_ = 1.0f - b_;
  a2_ = a_ * a_;
  a3_ = a2_ * a_;
  a4_ = a2_ * a2_;
}

template <bool highPass>
void OnePoleFilter::Filter(std::span<float> samples) {
  // The high-pass is what the low-pass takes away.
  const auto out = [](float input, float low) { return highPass ? input - low : low; };
  float y = state_;
  float* x = samples.data();
  const std::size_t size = samples.size();
  std::size_t i = 0;
  // Four frames' inputs are folded together apart from the state, which then takes one step for
  // all four: the chain from one frame's output to the next is a quarter as long.
  for (; i + 4 <= size; i += 4) {
    const float x1 = x[i], x2 = x[i + 1], x3 = x[i + 2], x4 = x[i + 3];
    const float u1 = b_ * x1;
    const float u2 = a_ * u1 + b_ * x2;
    const float u3 = a_ * u2 + b_ * x3;
    const float u4 = a_ * u3 + b_ * x4;
    x[i] = out(x1, a_ * y + u1);
    x[i + 1] = out(x2, a2_ * y + u2);
    x[i + 2] = out(x3, a3_ * y + u3);
    y = a4_ * y + u4;
    x[i + 3] = out(x4, y);
  }
  for (; i < size; ++i) {
    y = a_ * y + b_ * x[i];
    x[i] = out(x[i], y);
  }
  state_ = y;
}

void OnePoleFilter::LowPass(std::span<float> samples) { Filter<false>(samples); }
void OnePoleFilter::HighPass(std::span<float> samples) { Filter<true>(samples); }

}  // namespace whirl
