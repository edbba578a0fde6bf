#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace whirl {

namespace {

/// sin(2 pi phase) for a phase in [0, 1): folded onto a quarter cycle, then a Taylor polynomial
/// to x^9 (error below 4e-6), far cheaper than std::sin at every frame. No branches, so a block
/// of them is worked out several at once.
float SineOfPhase(float phase) {
  const float t = phase < 0.5f ? phase : phase - 1.0f;            // [-0.5, 0.5)
  const float quarter = 0.25f - std::fabs(0.25f - std::fabs(t));  // |t| folded onto [0, 0.25]
  const float x = std::copysign(quarter, t) * (2.0f * std::numbers::pi_v<float>);
  const float x2 = x * x;
  return x * (1.0f + x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f + x2 / 362880.0f))));
}

/// The polyBLEP correction of a step at phase 0 for a phase `t` moving `dt` (1 / `perDt`) a
/// frame: the step's edge smoothed over the frame on either side of it.
float Blep(float t, float dt, float perDt) {
  const float after = t * perDt;
  const float before = (t - 1.0f) * perDt;
  const float rising = after + after - after * after - 1.0f;
  const float falling = before * before + before + before + 1.0f;
  return t < dt ? rising : (t > 1.0f - dt ? falling : 0.0f);
}

float Wrap(float phase) { return phase >= 1.0f ? phase - 1.0f : phase; }

/// A block of a periodic shape: its first frame's phase, its rate then, and the rate's change a
/// frame.
struct Block {
  float start, from, glide;
};

/// A frame's phase and rate are worked out on their own from the block's start, rather than added
/// up frame by frame, so no frame waits for the one before. A steady rate (`gliding` false, the
/// usual case) skips the glide's terms, giving the same values.
template <bool gliding>
float RateAt(const Block& block, int k) {
  return gliding ? block.from + static_cast<float>(k) * block.glide : block.from;
}

template <bool gliding>
float PhaseAt(const Block& block, int k) {
  const float frames = static_cast<float>(k);
  const float phase =
      block.start + frames * (gliding ? block.from + 0.5f * (frames - 1.0f) * block.glide : block.from);
  return phase - static_cast<float>(static_cast<int>(phase));
}

template <bool gliding>
void FillShape(Waveform waveform, float pulseWidth, const Block& block, std::span<float> out) {
  // Frames are counted in int: a float from an unsigned 64-bit count takes a branch, which would
  // keep these loops from running several frames at once.
  const int count = static_cast<int>(out.size());
  const float perFrom = 1.0f / block.from;
  const auto perRateAt = [&](int k) { return gliding ? 1.0f / RateAt<gliding>(block, k) : perFrom; };
  switch (waveform) {
    case Waveform::Sine:
      for (int k = 0; k < count; ++k) out[k] = SineOfPhase(PhaseAt<gliding>(block, k));
      break;
    case Waveform::Square: {
      // Centred on 0: a narrow pulse carries no offset into the mix.
      const float centre = 2.0f * pulseWidth - 1.0f;
      for (int k = 0; k < count; ++k) {
        const float phase = PhaseAt<gliding>(block, k), dt = RateAt<gliding>(block, k), perDt = perRateAt(k);
        // The level is read from the phase past the falling edge, which the falling edge's
        // correction reads too, so a phase that rounds onto the edge gets both from one side.
        float sinceFall = phase - pulseWidth;
        if (sinceFall < 0.0f) sinceFall += 1.0f;
        const float value = sinceFall < 1.0f - pulseWidth ? -1.0f : 1.0f;
        out[k] = value + Blep(phase, dt, perDt) - Blep(sinceFall, dt, perDt) - centre;
      }
      break;
    }
    case Waveform::Saw:
      for (int k = 0; k < count; ++k) {
        const float phase = PhaseAt<gliding>(block, k);
        out[k] = 2.0f * phase - 1.0f - Blep(phase, RateAt<gliding>(block, k), perRateAt(k));
      }
      break;
    case Waveform::Triangle:
      for (int k = 0; k < count; ++k)
        out[k] = 1.0f - 4.0f * std::abs(Wrap(PhaseAt<gliding>(block, k) + 0.25f) - 0.5f);
      break;
    case Waveform::Noise:
      break;
  }
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed)
    : waveform_(waveform), pulseWidth_(std::clamp(pulseWidth, 0.01f, 0.99f)), noise_(seed) {
  // The saw's phase starts half a cycle on, where its ramp crosses 0.
  if (waveform_ == Waveform::Saw) phase_ = 0.5f;
  // Held noise draws its first value at the first frame.
  if (waveform_ == Waveform::Noise) phase_ = 1.0f;
}

void Oscillator::Fill(std::span<float> out, float fromCyclesPerFrame, float toCyclesPerFrame) {
  if (out.empty()) return;
  if (waveform_ == Waveform::Noise) return FillNoise(out, fromCyclesPerFrame, toCyclesPerFrame);
  const float from = std::clamp(fromCyclesPerFrame, 1e-6f, 0.5f);
  const float glide = (std::clamp(toCyclesPerFrame, 1e-6f, 0.5f) - from) / static_cast<float>(out.size());
  const Block block{phase_, from, glide};
  if (glide == 0.0f) {
    FillShape<false>(waveform_, pulseWidth_, block, out);
    phase_ = PhaseAt<false>(block, static_cast<int>(out.size()));
  } else {
    FillShape<true>(waveform_, pulseWidth_, block, out);
    phase_ = PhaseAt<true>(block, static_cast<int>(out.size()));
  }
}

void Oscillator::FillNoise(std::span<float> out, float fromCyclesPerFrame, float toCyclesPerFrame) {
  if (!(fromCyclesPerFrame > 0.0f) || fromCyclesPerFrame >= 1.0f) {
    for (float& sample : out) sample = noise_.Next();
    return;
  }
  const float glide =
      (std::min(toCyclesPerFrame, 1.0f) - fromCyclesPerFrame) / static_cast<float>(out.size());
  float rate = fromCyclesPerFrame;
  float phase = phase_;
  float held = held_;
  for (float& sample : out) {
    if (phase >= 1.0f) {
      phase -= 1.0f;
      held = noise_.Next();
    }
    sample = held;
    phase += rate;
    rate += glide;
  }
  held_ = held;
  phase_ = phase;
}

}  // namespace whirl
