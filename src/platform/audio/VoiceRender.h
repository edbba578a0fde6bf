// Turns one rendered effect into what a mixer channel plays: interleaved 16-bit stereo at its
// place (a gain for each side) and pitch (read faster for higher, by linear interpolation). Done
// into a buffer the caller owns, so that starting a sound allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace whirl {

namespace VoiceRender {

/// The lowest and highest pitch factor a voice is played at.
inline constexpr float minPitch = 0.5f;
inline constexpr float maxPitch = 2.0f;

/// Frames `frames` of a source last at `pitch` (clamped to minPitch..maxPitch).
std::size_t FramesAt(std::size_t frames, float pitch);
/// Writes `mono` at `pitch` with `gains` (left, right; clamped to 0..1) into `out` as interleaved
/// stereo; returns the frames written, at most out.size() / 2.
std::size_t Render(std::span<const float> mono, float pitch, const std::array<float, 2>& gains,
                   std::span<std::int16_t> out);

}  // namespace VoiceRender

}  // namespace whirl
