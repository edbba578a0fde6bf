// Float PCM as the synthesizer makes it: the one sample rate, and the few whole-buffer steps the
// renderers share (finding the peak, scaling, fading the ends).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace whirl {

namespace Pcm {

/// Frames a second of every buffer the synthesizer renders.
inline constexpr int sampleRate = 44100;
/// Frames of the fade at each end of a one-shot sound: short enough not to soften a knock's
/// attack, long enough that no sound starts or stops on a step.
inline constexpr std::size_t edgeFadeFrames = 32;

/// Whole frames closest to `seconds` (0 for anything not above 0).
std::size_t FramesOf(double seconds);
/// The largest magnitude among `samples` (0 for none).
float Peak(std::span<const float> samples);
void Scale(std::span<float> samples, float factor);
/// Scales `samples` so that their peak is `peak` (silence stays silent); no sample lands above it
/// by rounding.
void Normalize(std::span<float> samples, float peak);
/// A sample as a 16-bit device plays it, clipped to the range.
std::int16_t ToS16(float sample);
/// Left and right gains that place a sound at `pan` (-1 all left, 1 all right) at equal power,
/// times `gain`.
std::array<float, 2> PanGains(float pan, float gain = 1.0f);
/// Ramps the first and last `frames` of a mono buffer from and to silence.
void FadeEdges(std::span<float> samples, std::size_t frames = edgeFadeFrames);

}  // namespace Pcm

}  // namespace whirl
