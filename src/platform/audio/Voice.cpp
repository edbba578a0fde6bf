/*
 * Produces one voice's samples, moving forward only, in blocks of at most 64 frames. The
 * oscillator fills a block, the low-pass and then the high-pass filter rework it in place, and the
 * envelope scales it together with a gliding level. Pitch rate and level are read for each block's
 * end and kept as the next block's start, so neighbouring blocks join without a jump. Callers
 * repeat Render until the voice's frames are used up; after that it returns 0.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Pcm.h"

namespace whirl {

namespace {

/// Frames between two readings of the sweeps: 1.5 ms.
constexpr std::size_t controlFrames = 64;
constexpr double framesToSeconds = 1.0 / Pcm::sampleRate;

}  // namespace

// Members are initialised in the order the header declares them, so recipe_, pitchScale_, gain_
// and life_ must stay declared ahead of rate_ and level_, whose first readings already use them.
Voice::Voice(const VoiceRecipe& recipe, float pitchScale, std::size_t gateFrames, float gain)
    : recipe_(recipe),
      pitchScale_(pitchScale),
      gain_(gain * recipe.gain),
      oscillator_(recipe.waveform, recipe.pulseWidth, recipe.seed),
      envelope_(recipe.envelope, gateFrames),
      frames_(envelope_.frameCount()),
      life_(static_cast<double>(gateFrames + Pcm::FramesOf(recipe.envelope.release)) * framesToSeconds),
      rate_(RateAt(0.0)),
      level_(LevelAt(0.0)) {
  // A cut-off that does not move is set once.
  if (recipe_.lowPass.steady()) lowPass_.SetCutoff(recipe_.lowPass.from);
  if (recipe_.highPass.steady()) highPass_.SetCutoff(recipe_.highPass.from);
}

float Voice::RateAt(double time) const {
  float frequency = recipe_.pitch.RatioAt(time, life_) * pitchScale_;
  // Depth is in semitones, so a depth of 12 swings the pitch between half and double.
  if (recipe_.vibrato.on())
    frequency *=
        std::exp2(recipe_.vibrato.depth / 12.0f *
                  static_cast<float>(std::sin(2.0 * std::numbers::pi * recipe_.vibrato.rate * time)));
  return frequency / static_cast<float>(Pcm::sampleRate);
}

float Voice::LevelAt(double time) const {
  float level = recipe_.volume.LinearAt(time, life_) * gain_;
  // The tremolo dips by its depth once a cycle, from the full level at the start.
  if (recipe_.tremolo.on())
    level *= 1.0f - recipe_.tremolo.depth *
                        static_cast<float>(
                            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * recipe_.tremolo.rate * time));
  return level;
}

std::size_t Voice::Render(std::span<float> out) {
  const std::size_t count = std::min(out.size(), frames_ - frame_);
  // A request for 150 frames runs as blocks of 64, 64 and 22. No block is empty, which RenderBlock
  // needs because it divides by the block's size.
  for (std::size_t done = 0; done < count; done += controlFrames)
    RenderBlock(out.subspan(done, std::min(controlFrames, count - done)));
  return count;
}

void Voice::RenderBlock(std::span<float> out) {
  const double time = static_cast<double>(frame_) * framesToSeconds;
  const double endTime = static_cast<double>(frame_ + out.size()) * framesToSeconds;
  const float rate = rate_, level = level_;
  rate_ = RateAt(endTime);
  level_ = LevelAt(endTime);

  oscillator_.Fill(out, rate, rate_);
  if (recipe_.lowPass.from > 0.0f) {
    // Unlike the rate and the level, a moving cut-off is read at the block's start and held until
    // the next block.
    if (!recipe_.lowPass.steady()) lowPass_.SetCutoff(recipe_.lowPass.RatioAt(time, life_));
    lowPass_.LowPass(out);
  }
  if (recipe_.highPass.from > 0.0f) {
    if (!recipe_.highPass.steady()) highPass_.SetCutoff(recipe_.highPass.RatioAt(time, life_));
    highPass_.HighPass(out);
  }
  envelope_.Apply(out, level, (level_ - level) / static_cast<float>(out.size()));
  frame_ += out.size();
}

}  // namespace whirl
