/*
 * Renders a layer as one Voice for each of its steps and sums them into the shared buffer, so
 * overlapping sounds pile up and nothing is overwritten or limited here. Samples travel through a
 * small block on the stack, which is cut wherever it meets the buffer's end. A looped buffer
 * carries on from frame 0 there, while a plain one drops the rest.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Pcm.h"
#include "platform/audio/Voice.h"

namespace whirl {

namespace {

std::size_t StepFrames(const VoiceRecipe& layer) { return Pcm::FramesOf(layer.steps.every); }

}  // namespace

VoiceMixer::VoiceMixer(std::span<float> buffer, std::size_t channels, bool looped)
    : buffer_(buffer), channels_(channels), frames_(buffer.size() / channels), looped_(looped) {}

std::size_t VoiceMixer::LayerFrames(const VoiceRecipe& layer, std::size_t gateFrames) {
  // At least one copy is counted, since with an empty list the unsigned copies - 1 would wrap to a
  // huge number.
  const std::size_t copies = std::max<std::size_t>(layer.steps.semitones.size(), 1);
  return Pcm::FramesOf(layer.start) + (copies - 1) * StepFrames(layer) +
         EnvelopeCursor(layer.envelope, gateFrames).frameCount();
}

void VoiceMixer::Add(std::span<const float> samples, std::size_t frame,
                     const std::array<float, 2>& channelGains) {
  float* out = buffer_.data() + frame * channels_;
  if (channels_ == 1) {
    for (const float sample : samples) *out++ += sample * channelGains[0];
    return;
  }
  for (const float sample : samples) {
    out[0] += sample * channelGains[0];
    out[1] += sample * channelGains[1];
    out += 2;
  }
}

void VoiceMixer::AddLayer(const VoiceRecipe& layer, std::size_t startFrame, float pitchScale,
                          std::size_t gateFrames, const std::array<float, 2>& channelGains) {
  // An empty buffer must leave here, before the modulo below divides by zero.
  if (frames_ == 0) return;
  float stepGain = 1.0f;
  std::size_t stepStart = startFrame + Pcm::FramesOf(layer.start);
  for (const float semitones : layer.steps.semitones) {
    Voice voice(layer, pitchScale * std::exp2(semitones / 12.0f), gateFrames, stepGain);
    std::size_t frame = looped_ ? stepStart % frames_ : stepStart;
    std::array<float, 256> block;
    for (std::size_t left = voice.frameCount(); left > 0 && (looped_ || frame < frames_);) {
      const std::size_t count = voice.Render(std::span(block).first(std::min(block.size(), left)));
      left -= count;
      for (std::size_t i = 0; i < count;) {
        if (frame == frames_) {
          if (!looped_) break;
          frame = 0;
        }
        // The longest stretch that fits before the end: with 1000 frames, a block of 256 at frame
        // 900 is added as 100 frames there and 156 from frame 0.
        const std::size_t run = std::min(count - i, frames_ - frame);
        Add(std::span(block).subspan(i, run), frame, channelGains);
        i += run;
        frame += run;
      }
    }
    // The start is left unwrapped and reduced afresh for each copy. Copies are spaced start to
    // start, so they overlap when a voice outlasts the step.
    stepStart += StepFrames(layer);
    stepGain *= layer.steps.fade;
  }
}

}  // namespace whirl
