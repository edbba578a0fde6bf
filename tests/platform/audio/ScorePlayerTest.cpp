#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "Signal.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"

namespace whirl {
namespace {

Instrument Plucked(Waveform waveform, float release) {
  VoiceRecipe layer;
  layer.waveform = waveform;
  layer.envelope = {0.005f, 0.1f, 0.6f, release};
  return {{layer}};
}

/// 120 beats a minute, 4/4, two bars (four seconds), one stem of one track.
Score OneTrack(std::vector<ScoreNote> notes, float release = 0.3f) {
  Score score;
  score.tempo = 120.0;
  score.bars = 2;
  score.instruments = {Plucked(Waveform::Triangle, release)};
  ScoreTrack track;
  track.notes = std::move(notes);
  score.stems = {{"base", {track}}};
  return score;
}

std::span<const float> Beats(const std::vector<float>& left, double from, double to) {
  return std::span(left).subspan(Pcm::FramesOf(from / 2.0),
                                 Pcm::FramesOf(to / 2.0) - Pcm::FramesOf(from / 2.0));
}

TEST(ScorePlayer, TheLoopLastsItsBars) {
  Score score = OneTrack({{69, 0.0, 1.0, 1.0f}});
  EXPECT_EQ(ScorePlayer::FrameCount(score), Pcm::FramesOf(4.0));
  score.tempo = 90.0;
  score.beatsPerBar = 3;
  EXPECT_EQ(ScorePlayer::FrameCount(score), Pcm::FramesOf(4.0));
  const std::vector<std::vector<float>> stems = ScorePlayer::Render(score);
  ASSERT_EQ(stems.size(), 1u);
  EXPECT_EQ(stems[0].size(), 2 * Pcm::FramesOf(4.0));
}

// Played over and over, the loop is what a score of the same notes written out twice gives in its
// second turn, with the notes that ring over the end included: the wrapped tails are exactly the
// tails the next turn would hear.
TEST(ScorePlayer, LoopEqualsTheSteadyStateOfTheRepeatedScore) {
  const std::vector<ScoreNote> notes = {{57, 0.0, 1.0, 1.0f}, {64, 2.5, 0.5, 0.7f}, {60, 7.0, 2.0, 0.9f}};
  const Score once = OneTrack(notes, 1.5f);
  std::vector<ScoreNote> doubled = notes;
  for (ScoreNote note : notes) {
    note.start += once.beats();
    doubled.push_back(note);
  }
  Score twice = OneTrack(doubled, 1.5f);
  twice.bars = 2 * once.bars;

  const std::vector<float> loop = ScorePlayer::Render(once)[0];
  const std::vector<float> longer = ScorePlayer::Render(twice)[0];
  ASSERT_EQ(longer.size(), 2 * loop.size());
  for (std::size_t i = 0; i < loop.size(); ++i) {
    ASSERT_NEAR(longer[i], loop[i], 1e-5f) << "frame " << i / 2;
    ASSERT_NEAR(longer[loop.size() + i], loop[i], 1e-5f) << "frame " << i / 2;
  }
}

TEST(ScorePlayer, LoopPointIsNoBiggerAStepThanTheMusicsOwn) {
  // A long note held across the end, sounding through the seam.
  const Score score = OneTrack({{46, 6.0, 3.0, 1.0f}, {52, 1.0, 0.5, 0.8f}}, 0.8f);
  const std::vector<float> stereo = ScorePlayer::Render(score)[0];
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const std::vector<float> samples = signal::Channel(stereo, 2, channel);
    EXPECT_GT(signal::Rms(std::span(samples).first(441)), 0.1) << "the held note is heard at the start";
    EXPECT_LE(signal::SeamStep(samples), signal::LargestStep(samples)) << "channel " << channel;
  }
}

// The pattern repeats to the loop's end, each turn transposed by the next entry.
TEST(ScorePlayer, PatternsRepeatTransposed) {
  Score score = OneTrack({{57, 0.0, 1.5, 1.0f}}, 0.1f);
  score.stems[0].tracks[0].every = 2.0;
  score.stems[0].tracks[0].transpose = {0, 12};
  const std::vector<float> left = signal::Channel(ScorePlayer::Render(score)[0], 2, 0);
  const int expected[] = {220, 440, 220, 440};  // A3 then A4, a second each
  for (int turn = 0; turn < 4; ++turn)
    EXPECT_NEAR(signal::RisingZeroCrossings(Beats(left, 2.0 * turn + 0.1, 2.0 * turn + 1.1)),
                expected[turn] / 2, 2)
        << "turn " << turn;
  EXPECT_EQ(Pcm::Peak(Beats(left, 1.8, 2.0)), 0.0f);  // released before the next turn
}

TEST(ScorePlayer, NotesStartOnTheirBeat) {
  const Score score = OneTrack({{69, 1.5, 0.5, 1.0f}}, 0.1f);
  const std::vector<float> left = signal::Channel(ScorePlayer::Render(score)[0], 2, 0);
  const std::size_t start = Pcm::FramesOf(0.75);
  EXPECT_EQ(Pcm::Peak(std::span(left).first(start)), 0.0f);
  EXPECT_GT(Pcm::Peak(std::span(left).subspan(start, 100)), 0.0f);
}

TEST(ScorePlayer, PanPlacesATrackBetweenTheSpeakers) {
  for (const float pan : {-1.0f, 0.0f, 0.5f}) {
    Score score = OneTrack({{69, 0.0, 1.0, 1.0f}});
    score.stems[0].tracks[0].pan = pan;
    const std::vector<float> stereo = ScorePlayer::Render(score)[0];
    const double left = signal::Rms(signal::Channel(stereo, 2, 0)),
                 right = signal::Rms(signal::Channel(stereo, 2, 1));
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    EXPECT_NEAR(right, left * std::tan(angle), 1e-4) << "pan " << pan;
  }
}

// The stems share one scale: together they peak at the score's peak, and a quiet stem stays as
// much quieter than a loud one as the score wrote it.
TEST(ScorePlayer, StemsShareOneScale) {
  Score score = OneTrack({{57, 0.0, 2.0, 1.0f}, {64, 4.0, 2.0, 1.0f}});
  score.peak = 0.9f;
  ScoreTrack quiet = score.stems[0].tracks[0];
  quiet.gain = 0.25f;
  score.stems.push_back({"quiet", {quiet}});
  const std::vector<std::vector<float>> stems = ScorePlayer::Render(score);
  ASSERT_EQ(stems.size(), 2u);
  float together = 0.0f;
  for (std::size_t i = 0; i < stems[0].size(); ++i)
    together = std::max(together, std::fabs(stems[0][i] + stems[1][i]));
  EXPECT_NEAR(together, 0.9f, 1e-6f);
  EXPECT_NEAR(Pcm::Peak(stems[1]) / Pcm::Peak(stems[0]), 0.25f, 1e-4f);
}

TEST(ScorePlayer, RefusesBuffersThatDoNotFit) {
  const Score score = OneTrack({{69, 0.0, 1.0, 1.0f}});
  std::vector<float> right(2 * ScorePlayer::FrameCount(score), 0.5f), wrong(right.size() - 2, 0.5f);
  const std::span<float> one[] = {wrong};
  EXPECT_FALSE(ScorePlayer::Render(score, one));
  EXPECT_EQ(Pcm::Peak(wrong), 0.0f);
  const std::span<float> two[] = {right, right};
  EXPECT_FALSE(ScorePlayer::Render(score, two));
  const std::span<float> fits[] = {right};
  EXPECT_TRUE(ScorePlayer::Render(score, fits));
  EXPECT_GT(Pcm::Peak(right), 0.0f);
}

}  // namespace
}  // namespace whirl
