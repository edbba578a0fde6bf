/*
 * Resamples a mono effect to 16-bit stereo by stepping through it at the pitch's pace and blending
 * the two nearest samples, stopping early if the output is full.
 */
#include "platform/audio/VoiceRender.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Pcm.h"

namespace whirl {

// Five frames at pitch 2 are read at 0, 2 and 4, so they last 3; at 0.5 they last 9. Zero returns
// early because frames - 1 would wrap.
std::size_t VoiceRender::FramesAt(std::size_t frames, float pitch) {
  if (frames == 0) return 0;
  const double step = std::clamp(pitch, minPitch, maxPitch);
  // Every frame whose read position still lies inside the source.
  return static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / step)) + 1;
}

std::size_t VoiceRender::Render(std::span<const float> mono, float pitch, const std::array<float, 2>& gains,
                                std::span<std::int16_t> out) {
  const double step = std::clamp(pitch, minPitch, maxPitch);
  const std::size_t frames = std::min(FramesAt(mono.size(), pitch), out.size() / 2);
  const float left = std::clamp(gains[0], 0.0f, 1.0f), right = std::clamp(gains[1], 0.0f, 1.0f);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double at = static_cast<double>(frame) * step;
    const std::size_t i = static_cast<std::size_t>(at);
    const float t = static_cast<float>(at - static_cast<double>(i));
    // The last sample has no neighbour to read, so 0 takes its place.
    const float next = i + 1 < mono.size() ? mono[i + 1] : 0.0f;
    const float sample = mono[i] + (next - mono[i]) * t;
    out[2 * frame] = Pcm::ToS16(sample * left);
    out[2 * frame + 1] = Pcm::ToS16(sample * right);
  }
  return frames;
}

}  // namespace whirl
