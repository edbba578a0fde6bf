#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

#include "Signal.h"
#include "platform/audio/OnePoleFilter.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Pcm.h"

namespace whirl {
namespace {

/// The share of a sine's level a filter lets through, measured after it settles.
double Passed(float cutoff, float hertz, bool highPass) {
  Oscillator sine(Waveform::Sine, 0.5f, 1);
  std::vector<float> samples(Pcm::sampleRate / 2);
  sine.Fill(samples, hertz / Pcm::sampleRate);
  OnePoleFilter filter;
  filter.SetCutoff(cutoff);
  // In uneven blocks, as a voice's control blocks may end.
  for (std::size_t i = 0; i < samples.size(); i += 63) {
    const auto block = std::span(samples).subspan(i, std::min<std::size_t>(63, samples.size() - i));
    highPass ? filter.HighPass(block) : filter.LowPass(block);
  }
  return signal::Rms(std::span(samples).subspan(samples.size() / 2)) / std::sqrt(0.5);
}

struct FilterCase {
  const char* name;
  bool highPass;
  float cutoff, hertz;
  double low, high;  // the share passed
};
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class OnePoleFilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(OnePoleFilterResponse, PassesItsBandAndSoftensTheOther) {
  const FilterCase& c = GetParam();
  const double passed = Passed(c.cutoff, c.hertz, c.highPass);
  EXPECT_GE(passed, c.low);
  EXPECT_LE(passed, c.high);
}

// A one-pole filter falls 6 dB an octave: a tenth of the level a decade past the cut-off, and
// -3 dB (0.707) at it, a little less near the top where the digital filter bends.
INSTANTIATE_TEST_SUITE_P(
    Bands, OnePoleFilterResponse,
    ::testing::Values(FilterCase{"lowPassKeepsLow", false, 1000.0f, 100.0f, 0.98, 1.0},
                      FilterCase{"lowPassAtCutoff", false, 1000.0f, 1000.0f, 0.66, 0.74},
                      FilterCase{"lowPassSoftensHigh", false, 1000.0f, 10000.0f, 0.05, 0.15},
                      FilterCase{"highPassKeepsHigh", true, 1000.0f, 10000.0f, 0.9, 1.05},
                      FilterCase{"highPassSoftensLow", true, 1000.0f, 100.0f, 0.05, 0.15},
                      FilterCase{"openLowPassIsTransparent", false, 30000.0f, 15000.0f, 0.999, 1.001}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace whirl
