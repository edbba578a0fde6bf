// Where a world sound is heard and how a voice is made from an effect: near sounds full and
// centred, far ones quieter, to the side panned; a higher pitch plays shorter, at its gains.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Signal.h"
#include "platform/audio/SoundPlacement.h"
#include "platform/audio/VoiceRender.h"

namespace whirl {
namespace {

TEST(SoundPlacement, FallsOffWithDistanceAndPansToItsSide) {
  // The listener stands away from the origin, so a placement that ignored its position would fail
  // here. The point ahead is about 22.4 away (the root of 10² + 20²), inside 25.
  SoundListener listener;
  listener.position = {0.0f, 10.0f, -20.0f};
  listener.right = {1.0f, 0.0f, 0.0f};
  listener.referenceDistance = 25.0f;
  // A sound at the listener's own position has no direction, yet must come out exactly centred.
  const SoundPlacement here = SoundPlacement::Of(listener, listener.position);
  EXPECT_EQ(here.gain, 1.0f);
  EXPECT_EQ(here.pan, 0.0f);
  const SoundPlacement ahead = SoundPlacement::Of(listener, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(ahead.gain, 1.0f) << "within the reference distance";
  EXPECT_NEAR(ahead.pan, 0.0f, 1e-6f);
  // The distance is 80 + 20 = 100, and 25 / 100 gives 0.25.
  const SoundPlacement far = SoundPlacement::Of(listener, {0.0f, 10.0f, 80.0f});
  EXPECT_NEAR(far.gain, 0.25f, 1e-5f) << "four times the reference distance";
  const SoundPlacement right = SoundPlacement::Of(listener, {20.0f, 10.0f, -20.0f});
  const SoundPlacement left = SoundPlacement::Of(listener, {-20.0f, 10.0f, -20.0f});
  EXPECT_GT(right.pan, 0.5f);
  EXPECT_NEAR(left.pan, -right.pan, 1e-6f);
  const std::array<float, 2> gains = right.ChannelGains();
  EXPECT_GT(gains[1], gains[0]);
  EXPECT_NEAR(gains[0] * gains[0] + gains[1] * gains[1], 1.0f, 1e-5f) << "equal power";
}

TEST(VoiceRender, PitchSetsTheLengthAndTheFrequencyAndGainsTheSides) {
  // One second of a 440 Hz sine at half scale.
  std::vector<float> tone(44100);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = 0.5f * static_cast<float>(
                         std::sin(2.0 * 3.141592653589793 * 440.0 * static_cast<double>(i) / 44100.0));
  // Room for 44100 stereo frames, which the slowest case overruns on purpose.
  std::vector<std::int16_t> out(2 * 44100);
  struct Case {
    float pitch;
    std::size_t frames;
    int crossings;
  };
  // At pitch 2 all 440 cycles fit in half the frames. At 0.5 the tone would need 2 * 44099 + 1 =
  // 88199 frames, so the buffer ends after half of it, with 220 cycles.
  for (const Case& c : {Case{1.0f, 44100, 440}, Case{2.0f, 22050, 440}, Case{0.5f, 44100, 220}}) {
    SCOPED_TRACE(c.pitch);
    EXPECT_EQ(VoiceRender::FramesAt(tone.size(), c.pitch), c.pitch == 0.5f ? 88199u : c.frames);
    const std::size_t frames = VoiceRender::Render(tone, c.pitch, {1.0f, 0.25f}, out);
    EXPECT_EQ(frames, c.frames) << "at most what the buffer holds";
    std::vector<float> left, right;
    for (std::size_t i = 0; i < frames; ++i) {
      // Dividing by 32767 brings the 16-bit samples back to about ±1; the left side comes first in
      // each pair.
      left.push_back(static_cast<float>(out[2 * i]) / 32767.0f);
      right.push_back(static_cast<float>(out[2 * i + 1]) / 32767.0f);
    }
    EXPECT_NEAR(signal::RisingZeroCrossings(left), c.crossings, 2);
    // The tone is the same on both sides, so the ratio of levels is the ratio of gains, 0.25 / 1.
    EXPECT_NEAR(signal::Rms(right) / signal::Rms(left), 0.25, 0.01);
  }
  // No samples must give no frames, not the one that counting the last sample would add.
  EXPECT_EQ(VoiceRender::FramesAt(0, 1.0f), 0u);
  EXPECT_EQ(VoiceRender::Render({}, 1.0f, {1.0f, 1.0f}, out), 0u);
}

}  // namespace
}  // namespace whirl
