/*
 * Multiplies samples by an attack, decay, sustain and release level and by a linear gain ramp.
 * Apply cuts a block into runs that stay within one stage, with StageLeft limiting their length,
 * and calls Enter when a stage's frames are used up or the gate closes. Position and level stay in
 * the cursor between calls, so consecutive blocks continue one envelope.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

#include "platform/audio/Pcm.h"

namespace whirl {

EnvelopeCursor::EnvelopeCursor(const Envelope& envelope, std::size_t gateFrames)
    : attackFrames_(Pcm::FramesOf(envelope.attack)),
      decayFrames_(Pcm::FramesOf(envelope.decay)),
      releaseFrames_(Pcm::FramesOf(envelope.release)),
      gateFrames_(gateFrames),
      sustain_(envelope.sustain) {
  Enter(gateFrames_ == 0 ? Stage::Release : Stage::Attack);
}

// With an attack of 10 frames, a decay of 100, a release of 50, a sustain of 0 and a gate of 200,
// this gives 110 rather than 250.
std::size_t EnvelopeCursor::frameCount() const {
  // Released from a sustain of 0, the release is silence: a drum's voice ends with its decay.
  if (sustain_ == 0.0f && gateFrames_ >= attackFrames_ + decayFrames_) return attackFrames_ + decayFrames_;
  return gateFrames_ + releaseFrames_;
}

void EnvelopeCursor::Enter(Stage stage) {
  // A stage of no frames is passed at once; the release then starts from the level reached.
  if (stage == Stage::Attack && attackFrames_ == 0) stage = Stage::Decay;
  // The tests follow stage order so that skips cascade: with no attack and no decay frames, Attack
  // lands in Sustain within one call.
  if (stage == Stage::Decay && decayFrames_ == 0) stage = Stage::Sustain;
  if (stage == Stage::Release && releaseFrames_ == 0) stage = Stage::Done;
  if (stage == Stage::Decay) level_ = 1.0f;
  if (stage == Stage::Sustain) level_ = sustain_;
  // Uses the level of the last frame written, so a gate that closes halfway up the attack fades
  // from there instead of jumping to the sustain level.
  if (stage == Stage::Release) releaseFrom_ = level_;
  if (stage == Stage::Done) level_ = 0.0f;
  stage_ = stage;
  stageFrame_ = 0;
  stageFrames_ = stage == Stage::Attack    ? attackFrames_
                 : stage == Stage::Decay   ? decayFrames_
                 : stage == Stage::Release ? releaseFrames_
                                           : 0;
  stageStep_ = stageFrames_ > 0 ? 1.0f / static_cast<float>(stageFrames_) : 0.0f;
}

std::size_t EnvelopeCursor::StageLeft() const {
  const bool gated = stage_ == Stage::Attack || stage_ == Stage::Decay || stage_ == Stage::Sustain;
  // The largest size_t stands for no limit. The subtraction needs frame_ not to have passed
  // gateFrames_, which holds because Apply never runs beyond the length returned here.
  const std::size_t toGate = gated ? gateFrames_ - frame_ : static_cast<std::size_t>(-1);
  const std::size_t toEnd = stageFrames_ > 0 ? stageFrames_ - stageFrame_ : static_cast<std::size_t>(-1);
  return std::min(toGate, toEnd);
}

void EnvelopeCursor::Apply(std::span<float> samples, float gain, float gainStep) {
  std::size_t i = 0;
  while (i < samples.size()) {
    const bool gated = stage_ == Stage::Attack || stage_ == Stage::Decay || stage_ == Stage::Sustain;
    // Must come before StageLeft, which would return 0 at the gate and stall the loop.
    if (gated && frame_ == gateFrames_) Enter(Stage::Release);
    // Frames are counted in int, whose conversion to float takes no branch (see Oscillator::Fill).
    const int run = static_cast<int>(std::min(samples.size() - i, StageLeft()));
    float* out = samples.data() + i;
    // Levels and gains are worked out for each frame from the run's start rather than added up, so
    // the frames do not wait on each other.
    const float x0 = static_cast<float>(stageFrame_) * stageStep_;
    const auto xAt = [&](int k) { return x0 + static_cast<float>(k) * stageStep_; };
    const auto gainAt = [&](int k) { return gain + static_cast<float>(k) * gainStep; };
    switch (stage_) {
      case Stage::Attack:
        for (int k = 0; k < run; ++k) out[k] *= xAt(k) * gainAt(k);
        level_ = xAt(run - 1);
        break;
      case Stage::Decay: {
        const float span = 1.0f - sustain_;
        const auto levelAt = [&](int k) {
          const float left = 1.0f - xAt(k);
          // A squared fall, steep at first: with a sustain of 0.5, halfway through the decay the
          // level is 0.5 + 0.5 * 0.25 = 0.625.
          return sustain_ + span * left * left;
        };
        for (int k = 0; k < run; ++k) out[k] *= levelAt(k) * gainAt(k);
        level_ = levelAt(run - 1);
        break;
      }
      case Stage::Sustain:
        for (int k = 0; k < run; ++k) out[k] *= sustain_ * gainAt(k);
        break;
      case Stage::Release: {
        const auto levelAt = [&](int k) {
          const float left = 1.0f - xAt(k);
          return releaseFrom_ * left * left;
        };
        for (int k = 0; k < run; ++k) out[k] *= levelAt(k) * gainAt(k);
        level_ = levelAt(run - 1);
        break;
      }
      case Stage::Done:
        std::fill(out, out + run, 0.0f);
        break;
    }
    // Carries the ramp into the next run. `gain` is a copy, so each call needs its own starting
    // gain from the caller.
    gain = gainAt(run);
    const auto frames = static_cast<std::size_t>(run);
    i += frames;
    frame_ += frames;
    stageFrame_ += frames;
    if (stageFrames_ > 0 && stageFrame_ == stageFrames_) {
      if (stage_ == Stage::Attack)
        Enter(Stage::Decay);
      else if (stage_ == Stage::Decay)
        Enter(Stage::Sustain);
      else if (stage_ == Stage::Release)
        Enter(Stage::Done);
    }
  }
}

}  // namespace whirl
