// The music as the audio thread mixes it: the loop runs on without a seam, the stems follow the
// intensity in ramps, a duck lowers it for its time, a pause holds it, and a new theme starts from
// its top once the old one has faded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/MusicMixer.h"
#include "platform/audio/Pcm.h"

namespace whirl {
namespace {

/// A stem of `frames` frames whose left and right both hold `value(frame)`.
template <class Value>
std::vector<float> Stem(std::size_t frames, Value value) {
  // Left and right alternate, two floats a frame. Both sides get the same value, so the tests may
  // read either one.
  std::vector<float> stem(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) stem[2 * i] = stem[2 * i + 1] = value(i);
  return stem;
}

// The mixer keeps its place between calls: 12000 frames take 11 calls of 1024 and one of 736, and
// a loop's end can fall inside a piece.
std::vector<std::int16_t> Mix(MusicMixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> out(2 * frames);
  // In device-sized pieces, as the audio thread asks.
  for (std::size_t at = 0; at < frames; at += 1024)
    mixer.Mix(std::span(out).subspan(2 * at, 2 * std::min<std::size_t>(1024, frames - at)));
  return out;
}

float Level(const std::vector<std::int16_t>& out, std::size_t frame) {
  return static_cast<float>(out[2 * frame]) / 32767.0f;
}

TEST(MusicMixer, LoopsEndToStartSampleForSample) {
  // The values climb from 0 to 0.399 every 400 frames. As 5000 is no multiple of 400, the turn
  // breaks off at 0.199, and a jump back that is one frame out shifts every value after it.
  std::vector<MusicTheme> themes{
      {{Stem(5000, [](std::size_t i) { return 0.001f * static_cast<float>(i % 400); })}}};
  MusicMixer mixer;
  mixer.SetThemes(&themes);
  mixer.Play(0);
  const std::vector<std::int16_t> out = Mix(mixer, 12000);
  EXPECT_EQ(mixer.lastStart().count, 1u);
  EXPECT_EQ(mixer.lastStart().frame, 0u);
  // The first 1000 frames are left out of the comparison; the last pair is frame 6999 with 11999,
  // the final frame mixed.
  for (std::size_t frame = 1000; frame < 7000; ++frame)
    ASSERT_EQ(out[2 * (frame + 5000)], out[2 * frame]) << "frame " << frame << " of the second turn";
  EXPECT_EQ(mixer.framesMixed(), 12000u);
}

TEST(MusicMixer, StemsRiseWithTheIntensityInARamp) {
  const std::size_t second = Pcm::sampleRate;
  // Three equal stems, so the level tells how many sound in full: 0.2, 0.4 or 0.6.
  std::vector<MusicTheme> themes{
      {{Stem(second, [](std::size_t) { return 0.2f; }), Stem(second, [](std::size_t) { return 0.2f; }),
        Stem(second, [](std::size_t) { return 0.2f; })}}};
  MusicMixer mixer;
  mixer.SetThemes(&themes);
  mixer.Play(0);
  std::vector<std::int16_t> out = Mix(mixer, second);
  EXPECT_NEAR(Level(out, second - 1), 0.2f, 1e-3f) << "the first stem alone at intensity 0";
  mixer.SetIntensity(0.5f);
  out = Mix(mixer, 3 * second);
  EXPECT_GT(Level(out, 100), 0.2f);
  EXPECT_LT(Level(out, 100), 0.21f) << "the second stem fades in, no jump";
  EXPECT_NEAR(Level(out, 3 * second - 1), 0.4f, 1e-3f) << "half the intensity: two stems of three";
  mixer.SetIntensity(1.0f);
  out = Mix(mixer, 3 * second);
  EXPECT_NEAR(Level(out, 3 * second - 1), 0.6f, 1e-3f);
}

TEST(MusicMixer, ADuckLowersItForItsTimeAndAPauseHoldsIt) {
  const std::size_t frames = 4 * Pcm::sampleRate;
  // The slow climb marks the position: 4096 frames change the level by about 13 steps of the
  // 16-bit output, so music that ran on during the pause would miss the limit of 2 below.
  std::vector<MusicTheme> themes{
      {{Stem(frames, [](std::size_t i) { return 0.5f + 1e-7f * static_cast<float>(i); })}}};
  MusicMixer mixer;
  mixer.SetThemes(&themes);
  mixer.Play(0);
  Mix(mixer, 2048);
  mixer.DuckFor(0.5);
  std::vector<std::int16_t> out = Mix(mixer, Pcm::sampleRate / 2);
  EXPECT_NEAR(Level(out, Pcm::sampleRate / 2 - 1), 0.5f * MusicMixer::duckLevel, 0.01f);
  out = Mix(mixer, 2 * Pcm::sampleRate);
  EXPECT_NEAR(Level(out, 2 * Pcm::sampleRate - 1), 0.5f, 0.03f) << "back up after the duck";

  const std::int16_t before = out.back();
  mixer.SetPaused(true);
  out = Mix(mixer, 4096);
  // Counts every sample, the first included, so the pause has to cut at once and not fade.
  EXPECT_EQ(std::count(out.begin(), out.end(), 0), static_cast<long>(out.size())) << "silent while paused";
  mixer.SetPaused(false);
  out = Mix(mixer, 1);
  EXPECT_LE(std::abs(out[0] - before), 2) << "goes on where it stopped";
}

TEST(MusicMixer, ANewThemeStartsFromItsTopAfterTheOldFades) {
  std::vector<MusicTheme> themes{
      {{Stem(Pcm::sampleRate, [](std::size_t) { return 0.5f; })}},
      {{Stem(Pcm::sampleRate, [](std::size_t i) { return i < 2000 ? 0.1f : 0.3f; })}}};
  MusicMixer mixer;
  // Asked for before any themes are set, the theme is remembered: once SetThemes() is called, the
  // next mix starts it without another Play(). That is start 1, and the change to theme 1 is start
  // 2.
  mixer.Play(0);
  std::vector<std::int16_t> out = Mix(mixer, 1024);
  EXPECT_EQ(mixer.lastStart().count, 0u) << "nothing plays before the themes are there";
  mixer.SetThemes(&themes);
  Mix(mixer, 4096);
  mixer.Play(1);
  out = Mix(mixer, Pcm::sampleRate);
  const MusicMixer::Started started = mixer.lastStart();
  EXPECT_EQ(started.theme, 1);
  EXPECT_EQ(started.count, 2u);
  // started.frame counts from the mixer's first frame, so the 1024 + 4096 frames mixed earlier,
  // silent ones included, come off to give an index into out.
  const std::size_t at = started.frame - (1024 + 4096);
  EXPECT_NEAR(static_cast<double>(at) / Pcm::sampleRate, 0.5, 0.01) << "after the old theme's fade";
  EXPECT_LT(Level(out, at / 2), 0.5f) << "fading";
  // Frame 1500 still lies in the theme's opening 2000 frames at 0.1; a start further in could read
  // 0.3.
  EXPECT_NEAR(Level(out, at + 1500), 0.1f, 1e-3f) << "the new theme from its top";
  mixer.Play(MusicMixer::noTheme);
  out = Mix(mixer, Pcm::sampleRate);
  EXPECT_EQ(out.back(), 0) << "faded out to nothing";
}

}  // namespace
}  // namespace whirl
