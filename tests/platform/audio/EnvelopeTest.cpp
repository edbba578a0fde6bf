#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/audio/Envelope.h"
#include "platform/audio/Pcm.h"

namespace whirl {
namespace {

/// The envelope's levels over its frames and 10 more, applied in uneven pieces as voices do.
std::vector<float> Levels(const Envelope& envelope, double gateSeconds) {
  EnvelopeCursor cursor(envelope, Pcm::FramesOf(gateSeconds));
  std::vector<float> levels(cursor.frameCount() + 10, 1.0f);
  for (std::size_t i = 0; i < levels.size(); i += 37)
    cursor.Apply(std::span(levels).subspan(i, std::min<std::size_t>(37, levels.size() - i)), 1.0f, 0.0f);
  return levels;
}

float At(const std::vector<float>& levels, double seconds) { return levels[Pcm::FramesOf(seconds)]; }

TEST(Envelope, RisesFallsToSustainHoldsAndReleasesToExactlyZero) {
  const Envelope envelope{0.01f, 0.02f, 0.5f, 0.04f};
  const std::vector<float> levels = Levels(envelope, 0.1);
  EXPECT_EQ(levels.front(), 0.0f);
  EXPECT_NEAR(At(levels, 0.005), 0.5f, 0.01f);   // half-way up
  EXPECT_NEAR(At(levels, 0.01), 1.0f, 0.001f);   // the top
  EXPECT_NEAR(At(levels, 0.02), 0.625f, 0.01f);  // half-way through the decay, curved
  EXPECT_EQ(At(levels, 0.05), 0.5f);             // held
  EXPECT_NEAR(At(levels, 0.12), 0.125f, 0.01f);  // half-way through the release, curved
  EXPECT_EQ(levels.size() - 10, Pcm::FramesOf(0.14));
  EXPECT_LT(levels[Pcm::FramesOf(0.14) - 1], 1e-6f);
  for (std::size_t i = Pcm::FramesOf(0.14); i < levels.size(); ++i) EXPECT_EQ(levels[i], 0.0f);
}

// A gate that closes during the attack releases from the level reached, never jumping up.
TEST(Envelope, ShortGateReleasesFromWhereTheLevelStands) {
  const std::vector<float> levels = Levels({0.1f, 0.0f, 1.0f, 0.05f}, 0.02);
  const std::size_t gate = Pcm::FramesOf(0.02);
  EXPECT_NEAR(levels[gate - 1], 0.2f, 0.01f);
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (i < gate)
      EXPECT_GE(levels[i], levels[i - 1]) << i;
    else
      EXPECT_LE(levels[i], levels[i - 1]) << i;
  }
}

TEST(Envelope, StagesOfNoLengthAreSkipped) {
  const std::vector<float> plain = Levels({0.0f, 0.0f, 0.7f, 0.0f}, 0.01);
  ASSERT_EQ(plain.size() - 10, Pcm::FramesOf(0.01));
  EXPECT_EQ(plain.front(), 0.7f);
  EXPECT_EQ(plain[Pcm::FramesOf(0.01) - 1], 0.7f);
  EXPECT_EQ(plain[Pcm::FramesOf(0.01)], 0.0f);
}

// A struck sound (sustain 0) is over once its decay ends, however long the gate; a gate that
// closes sooner releases it from where it stands.
TEST(Envelope, StruckSoundEndsWithItsDecay) {
  const std::vector<float> held = Levels({0.0f, 0.05f, 0.0f, 0.1f}, 1.0);
  ASSERT_EQ(held.size() - 10, Pcm::FramesOf(0.05));
  EXPECT_EQ(held.front(), 1.0f);
  EXPECT_LT(held[Pcm::FramesOf(0.05) - 1], 1e-6f);
  const std::vector<float> cut = Levels({0.0f, 0.05f, 0.0f, 0.1f}, 0.02);
  ASSERT_EQ(cut.size() - 10, Pcm::FramesOf(0.12));
  EXPECT_NEAR(At(cut, 0.07), 0.25f * At(cut, 0.02), 0.01f);  // half-way down the release, (1 - x)^2
}

}  // namespace
}  // namespace whirl
