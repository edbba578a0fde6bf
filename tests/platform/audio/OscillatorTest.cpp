#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <vector>

#include "Signal.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Pcm.h"

namespace whirl {
namespace {

std::vector<float> Sound(Oscillator& oscillator, float hertz, std::size_t frames = Pcm::sampleRate) {
  std::vector<float> samples(frames);
  // In pieces of a voice's control block, as the voices call it.
  for (std::size_t i = 0; i < frames; i += 32)
    oscillator.Fill(std::span(samples).subspan(i, std::min<std::size_t>(32, frames - i)),
                    hertz / static_cast<float>(Pcm::sampleRate));
  return samples;
}

struct ShapeCase {
  const char* name;
  Waveform waveform;
  float pulseWidth;
  float hertz;
};
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class OscillatorShape : public ::testing::TestWithParam<ShapeCase> {};

// Every shape cycles at its frequency, swings about ±1 and carries no offset, a narrow pulse included.
TEST_P(OscillatorShape, CyclesAtItsFrequencyCentredOnZero) {
  const ShapeCase& c = GetParam();
  Oscillator oscillator(c.waveform, c.pulseWidth, 1);
  const std::vector<float> samples = Sound(oscillator, c.hertz);
  EXPECT_NEAR(signal::RisingZeroCrossings(samples), c.hertz, 1.0);
  EXPECT_NEAR(signal::Mean(samples), 0.0, 0.01);
  const float peak = Pcm::Peak(samples);
  EXPECT_GT(peak, 0.95f);
  EXPECT_LT(peak, c.waveform == Waveform::Square ? 2.0f * (1.0f - c.pulseWidth) + 0.1f : 1.1f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OscillatorShape,
                         ::testing::Values(ShapeCase{"sine", Waveform::Sine, 0.5f, 441.0f},
                                           ShapeCase{"square", Waveform::Square, 0.5f, 441.0f},
                                           ShapeCase{"pulse25", Waveform::Square, 0.25f, 441.0f},
                                           ShapeCase{"saw", Waveform::Saw, 0.5f, 441.0f},
                                           ShapeCase{"triangle", Waveform::Triangle, 0.5f, 441.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Oscillator, SineFollowsTheTrueSine) {
  Oscillator oscillator(Waveform::Sine, 0.5f, 1);
  // Ten cycles: the float phase drifts from the exact one by a few millionths of a cycle, which
  // the ear cannot tell; a wrong curve would be off by far more.
  const std::vector<float> samples = Sound(oscillator, 1000.0f, 441);
  for (std::size_t i = 0; i < samples.size(); ++i)
    ASSERT_NEAR(samples[i],
                std::sin(2.0 * std::numbers::pi * 1000.0 * static_cast<double>(i) / Pcm::sampleRate), 1e-4)
        << i;
}

TEST(Oscillator, PulseIsHighForItsWidthOfEachCycle) {
  for (const float width : {0.1f, 0.25f, 0.5f, 0.8f}) {
    Oscillator oscillator(Waveform::Square, width, 1);
    const std::vector<float> samples = Sound(oscillator, 100.0f);
    const float centre = 2.0f * width - 1.0f;
    const auto high = std::count_if(samples.begin(), samples.end(), [&](float s) { return s > -centre; });
    EXPECT_NEAR(static_cast<double>(high) / samples.size(), width, 0.01) << "width " << width;
  }
}

// A band-limited saw leaves the steps' neighbours softened; a naive one jumps a full 2 in one frame.
TEST(Oscillator, SawStepsAreBandLimited) {
  Oscillator oscillator(Waveform::Saw, 0.5f, 1);
  const std::vector<float> samples = Sound(oscillator, 3000.0f);
  EXPECT_LT(signal::LargestStep(samples), 1.6f);
}

TEST(Oscillator, NoiseComesFromItsSeedAlone) {
  Oscillator a(Waveform::Noise, 0.5f, 7), b(Waveform::Noise, 0.5f, 7), c(Waveform::Noise, 0.5f, 8);
  const std::vector<float> first = Sound(a, 0.0f, 1000);
  EXPECT_EQ(first, Sound(b, 0.0f, 1000));
  EXPECT_NE(first, Sound(c, 0.0f, 1000));
  EXPECT_NEAR(signal::Mean(Sound(a, 0.0f)), 0.0, 0.01);
  for (const float s : first) ASSERT_TRUE(s >= -1.0f && s < 1.0f);
}

TEST(Oscillator, PitchedNoiseHoldsEachValueForACycle) {
  Oscillator oscillator(Waveform::Noise, 0.5f, 3);
  const std::vector<float> samples = Sound(oscillator, 1000.0f);
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1];
  EXPECT_NEAR(changes, 1000, 2);
}

}  // namespace
}  // namespace whirl
