#include <gtest/gtest.h>

#include <vector>

#include "Signal.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/SoundSynth.h"

namespace whirl {
namespace {

VoiceRecipe Tone(Waveform waveform, float hertz, float length, float start = 0.0f) {
  VoiceRecipe layer;
  layer.waveform = waveform;
  layer.pitch = Sweep::Steady(hertz);
  layer.length = length;
  layer.start = start;
  layer.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  return layer;
}

std::span<const float> Seconds(const std::vector<float>& samples, double from, double to) {
  return std::span(samples).subspan(Pcm::FramesOf(from), Pcm::FramesOf(to) - Pcm::FramesOf(from));
}

TEST(SoundSynth, SameRecipeSameSamples) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Saw, 300.0f, 0.1f), Tone(Waveform::Noise, 0.0f, 0.05f)};
  recipe.layers[1].seed = 11;
  const std::vector<float> first = SoundSynth::Render(recipe);
  EXPECT_EQ(first, SoundSynth::Render(recipe));
  recipe.layers[1].seed = 12;
  EXPECT_NE(first, SoundSynth::Render(recipe));
}

// However loud the layers, the sound peaks at its recipe's peak, and it starts and stops at 0 even
// when a square wave sets off at full level.
TEST(SoundSynth, PeaksAtTheRecipesPeakAndStartsAndEndsSilent) {
  for (const float peak : {1.0f, 0.5f}) {
    SoundRecipe recipe;
    recipe.peak = peak;
    for (int i = 0; i < 16; ++i) recipe.layers.push_back(Tone(Waveform::Square, 200.0f + 10.0f * i, 0.2f));
    for (VoiceRecipe& layer : recipe.layers) layer.gain = 4.0f;
    const std::vector<float> samples = SoundSynth::Render(recipe);
    EXPECT_EQ(Pcm::Peak(samples), peak);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_LT(std::fabs(samples.back()), peak / Pcm::edgeFadeFrames);
    EXPECT_LT(signal::LargestStep(std::span(samples).first(Pcm::edgeFadeFrames)),
              2.0f * peak / Pcm::edgeFadeFrames);
  }
}

// The sound lasts until the last layer's last copy has released.
TEST(SoundSynth, LastsUntilItsLastLayerEnds) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 440.0f, 0.1f), Tone(Waveform::Sine, 660.0f, 0.2f, 0.1f)};
  recipe.layers[1].envelope.release = 0.05f;
  EXPECT_EQ(SoundSynth::FrameCount(recipe), Pcm::FramesOf(0.35));
  recipe.layers[0].steps = {0.1f, {0.0f, 4.0f, 7.0f, 12.0f}, 1.0f};  // the last copy at 0.3 s
  EXPECT_EQ(SoundSynth::FrameCount(recipe), Pcm::FramesOf(0.4));
  EXPECT_EQ(SoundSynth::Render(recipe).size(), Pcm::FramesOf(0.4));
}

TEST(SoundSynth, LayersStartWhenTheirRecipeSays) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 440.0f, 0.1f, 0.05f)};
  const std::vector<float> samples = SoundSynth::Render(recipe);
  EXPECT_EQ(Pcm::Peak(Seconds(samples, 0.0, 0.05)), 0.0f);
  EXPECT_GT(signal::Rms(Seconds(samples, 0.05, 0.06)), 0.3);
}

TEST(SoundSynth, PitchSweepsFromItsStartToItsEnd) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 0.0f, 0.5f)};
  recipe.layers[0].pitch = {2000.0f, 200.0f, 0.25f, Ease::Linear};
  const std::vector<float> samples = SoundSynth::Render(recipe);
  // Moving by equal ratios, half-way through the sweep stands at the geometric middle, 632 Hz.
  EXPECT_NEAR(signal::RisingZeroCrossings(Seconds(samples, 0.0, 0.02)), 0.02 * 1900, 4);
  EXPECT_NEAR(signal::RisingZeroCrossings(Seconds(samples, 0.12, 0.13)), 0.01 * 632, 2);
  EXPECT_NEAR(signal::RisingZeroCrossings(Seconds(samples, 0.3, 0.5)), 0.2 * 200, 2);
}

TEST(SoundSynth, VolumeSweepFadesTheLayer) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 1000.0f, 0.4f)};
  recipe.layers[0].volume = {1.0f, 0.0f, 0.0f, Ease::Linear};
  const std::vector<float> samples = SoundSynth::Render(recipe);
  EXPECT_NEAR(signal::Rms(Seconds(samples, 0.19, 0.21)) / signal::Rms(Seconds(samples, 0.0, 0.02)), 0.5,
              0.05);
}

// Steps repeat the layer: each copy at its own time, transposed and fading as the recipe says.
TEST(SoundSynth, StepsPlayTransposedFadingCopies) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 500.0f, 0.1f)};
  recipe.layers[0].steps = {0.1f, {0.0f, 12.0f, -12.0f}, 0.5f};
  const std::vector<float> samples = SoundSynth::Render(recipe);
  const int expected[] = {50, 100, 25};
  const double rms[] = {1.0, 0.5, 0.25};
  const double first = signal::Rms(Seconds(samples, 0.0, 0.1));
  for (int i = 0; i < 3; ++i) {
    const auto copy = Seconds(samples, 0.1 * i, 0.1 * (i + 1));
    EXPECT_NEAR(signal::RisingZeroCrossings(copy), expected[i], 1) << "copy " << i;
    EXPECT_NEAR(signal::Rms(copy) / first, rms[i], 0.02) << "copy " << i;
  }
}

// A looping sound lasts its loop, and what rings past the end is heard at the start: a layer that
// starts late and releases past the end fills the loop's first frames and meets itself at the seam.
TEST(SoundSynth, LoopWrapsItsTailToItsStart) {
  SoundRecipe recipe;
  recipe.loopSeconds = 0.5f;
  recipe.layers = {Tone(Waveform::Triangle, 220.0f, 0.15f, 0.3f)};
  recipe.layers[0].envelope.release = 0.2f;
  const std::vector<float> samples = SoundSynth::Render(recipe);
  ASSERT_EQ(samples.size(), Pcm::FramesOf(0.5));
  EXPECT_GT(signal::Rms(Seconds(samples, 0.0, 0.1)), 0.01);
  EXPECT_EQ(Pcm::Peak(Seconds(samples, 0.16, 0.3)), 0.0f);
  EXPECT_LE(signal::SeamStep(samples), signal::LargestStep(samples));
  EXPECT_GT(std::fabs(samples.front()), 0.0f);  // not faded: it carries on from the end
}

TEST(SoundSynth, RefusesABufferOfAnotherLength) {
  SoundRecipe recipe;
  recipe.layers = {Tone(Waveform::Sine, 440.0f, 0.1f)};
  std::vector<float> buffer(SoundSynth::FrameCount(recipe) + 1, 0.5f);
  EXPECT_FALSE(SoundSynth::Render(recipe, buffer));
  EXPECT_EQ(Pcm::Peak(buffer), 0.0f);
  buffer.pop_back();
  EXPECT_TRUE(SoundSynth::Render(recipe, buffer));
}

}  // namespace
}  // namespace whirl
