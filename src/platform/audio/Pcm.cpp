/*
 * Stateless arithmetic on float sample buffers: length, peak, level, fades, panning and conversion
 * to 16 bits. The functions that change samples do so in place on the caller's span. Normalize
 * measures with Peak first and then applies one factor throughout, so the balance within the
 * buffer is kept.
 */
#include "platform/audio/Pcm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace whirl {

std::size_t Pcm::FramesOf(double seconds) {
  // Written as a negation so that NaN also gives 0 instead of reaching llround.
  if (!(seconds > 0.0)) return 0;
  return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

float Pcm::Peak(std::span<const float> samples) {
  // Eight running peaks, so each comparison need not wait for the one before.
  std::array<float, 8> peaks{};
  std::size_t i = 0;
  for (; i + peaks.size() <= samples.size(); i += peaks.size())
    for (std::size_t lane = 0; lane < peaks.size(); ++lane)
      peaks[lane] = std::max(peaks[lane], std::fabs(samples[i + lane]));
  // The last samples, at most seven, do not fill a block and all go to the first lane.
  for (; i < samples.size(); ++i) peaks[0] = std::max(peaks[0], std::fabs(samples[i]));
  return *std::max_element(peaks.begin(), peaks.end());
}

void Pcm::Scale(std::span<float> samples, float factor) {
  for (float& sample : samples) sample *= factor;
}

void Pcm::Normalize(std::span<float> samples, float peak) {
  const float current = Peak(samples);
  if (!(current > 0.0f)) return;
  const float factor = peak / current;
  for (float& sample : samples) sample = std::clamp(sample * factor, -peak, peak);
}

void Pcm::FadeEdges(std::span<float> samples, std::size_t frames) {
  // A buffer shorter than both fades gets two overlapping ramps, which still meet silence at both ends.
  const std::size_t count = std::min(frames, samples.size());
  const std::size_t size = samples.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Divides by `frames`, not `count`, so a short buffer keeps the same slope: with 32 frames,
    // sample 0 gets 0 and sample 31 gets 31/32.
    const float gain = static_cast<float>(i) / static_cast<float>(frames);
    samples[i] *= gain;
    samples[size - 1 - i] *= gain;
  }
}

std::int16_t Pcm::ToS16(float sample) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::array<float, 2> Pcm::PanGains(float pan, float gain) {
  // Maps -1..1 to 0..pi/2. The centre is pi/4, about 0.707 on each side, and the two squares
  // always sum to gain squared.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  return {gain * static_cast<float>(std::cos(angle)), gain * static_cast<float>(std::sin(angle))};
}

}  // namespace whirl
