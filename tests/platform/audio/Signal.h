// Measures of rendered PCM for the synthesizer's tests: how often a signal rises through 0 (its
// pitch), its level, and how far it jumps from one frame to the next.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace whirl::signal {

/// One channel of interleaved frames.
inline std::vector<float> Channel(std::span<const float> frames, std::size_t channels, std::size_t channel) {
  std::vector<float> out;
  for (std::size_t i = channel; i < frames.size(); i += channels) out.push_back(frames[i]);
  return out;
}

inline int RisingZeroCrossings(std::span<const float> samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++count;
  return count;
}

inline double Rms(std::span<const float> samples) {
  double sum = 0.0;
  for (const float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline double Mean(std::span<const float> samples) {
  double sum = 0.0;
  for (const float s : samples) sum += s;
  return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

/// The largest change from one sample to the next.
inline float LargestStep(std::span<const float> samples) {
  float largest = 0.0f;
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
  return largest;
}

/// The change from the last sample back to the first, as a loop plays it.
inline float SeamStep(std::span<const float> samples) { return std::fabs(samples.front() - samples.back()); }

}  // namespace whirl::signal
