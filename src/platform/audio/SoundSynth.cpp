/*
 * Mixes a recipe's layers into one mono buffer, each gated for its own length. FrameCount and
 * Render pass the same gate to VoiceMixer, and must keep doing so for the buffer to fit the
 * layers.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>

#include "platform/audio/Pcm.h"
#include "platform/audio/VoiceMixer.h"

namespace whirl {

std::size_t SoundSynth::FrameCount(const SoundRecipe& recipe) {
  if (recipe.looped()) return Pcm::FramesOf(recipe.loopSeconds);
  std::size_t frames = 0;
  for (const VoiceRecipe& layer : recipe.layers)
    frames = std::max(frames, VoiceMixer::LayerFrames(layer, Pcm::FramesOf(layer.length)));
  return frames;
}

bool SoundSynth::Render(const SoundRecipe& recipe, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (out.size() != FrameCount(recipe)) return false;
  VoiceMixer mixer(out, 1, recipe.looped());
  for (const VoiceRecipe& layer : recipe.layers)
    mixer.AddLayer(layer, 0, 1.0f, Pcm::FramesOf(layer.length), {1.0f, 1.0f});
  // Fading comes before Normalize, since a ramp over the loudest sample would otherwise leave the
  // sound below its peak. A loop is not faded, as that would dip at every turn.
  if (!recipe.looped()) Pcm::FadeEdges(out);
  Pcm::Normalize(out, recipe.peak);
  return true;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe) {
  std::vector<float> samples(FrameCount(recipe));
  Render(recipe, samples);
  return samples;
}

}  // namespace whirl
