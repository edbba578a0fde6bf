/*
 * Loads the sound recipes and the music under WHIRL_SOURCE_ASSETS, renders them and holds the
 * result to limits on length, level, key and loop seams. Both files are read once, on first use,
 * and shared by the tests; rendered themes are kept as well, since several checks need the same
 * stems. Sounds are checked one by one against a table of ids and longest durations. Themes go
 * through Stems, then Mix, then the measures in Signal.h, so an edit to the asset files alone can
 * make these tests fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Signal.h"
#include "platform/audio/MusicFile.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"

namespace whirl {
namespace {

using ::testing::ElementsAre;

const SoundRecipeFileResult& ShippedSounds() {
  // A function-local static is loaded on the first call and lives until the program ends, so
  // references and iterators into it stay good across tests.
  static const SoundRecipeFileResult sounds = SoundRecipeFile::Load(WHIRL_SOURCE_ASSETS);
  return sounds;
}

const MusicFileResult& ShippedMusic() {
  static const MusicFileResult music = MusicFile::Load(WHIRL_SOURCE_ASSETS);
  return music;
}

TEST(ShippedAudio, EveryRecipeLoads) {
  // ElementsAre with no arguments matches only an empty list, and a failure prints the problems
  // themselves.
  EXPECT_THAT(ShippedSounds().problems, ElementsAre());
  EXPECT_THAT(ShippedMusic().problems, ElementsAre());
}

struct GameSound {
  const char* id;
  double maxSeconds;
  bool looped = false;
};
void PrintTo(const GameSound& c, std::ostream* out) { *out << c.id; }

class ShippedSound : public ::testing::TestWithParam<GameSound> {};

// Each sound the game plays is there, sounds, lasts no longer than its moment allows, stays within
// full scale, and starts and stops at 0 (a loop instead meets itself without a step).
TEST_P(ShippedSound, RendersAudibleShortAndClean) {
  const GameSound& expected = GetParam();
  const auto found = ShippedSounds().sounds.find(expected.id);
  // This has to be an ASSERT: the next line dereferences the iterator, which must not be the end.
  ASSERT_NE(found, ShippedSounds().sounds.end()) << "no sound \"" << expected.id << "\"";
  const SoundRecipe& recipe = found->second;
  const std::vector<float> samples = SoundSynth::Render(recipe);
  ASSERT_EQ(samples.size(), SoundSynth::FrameCount(recipe));
  EXPECT_LE(samples.size(), Pcm::FramesOf(expected.maxSeconds));
  EXPECT_GT(signal::Rms(samples), 0.02);
  EXPECT_LE(Pcm::Peak(samples), 1.0f);
  EXPECT_EQ(recipe.looped(), expected.looped);
  if (expected.looped) {
    // A loop need not touch 0; its jump from last sample to first just may not exceed the largest
    // jump inside it.
    EXPECT_LE(signal::SeamStep(samples), signal::LargestStep(samples));
  } else {
    EXPECT_EQ(samples.front(), 0.0f);
    // The last sample may miss 0, but by less than one part in edgeFadeFrames of full scale.
    EXPECT_LT(std::fabs(samples.back()), 1.0f / Pcm::edgeFadeFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(
    GameSounds, ShippedSound,
    // In play most last under 0.4 s; the menus' jingles and the stingers take their time.
    ::testing::Values(GameSound{"contact", 0.15}, GameSound{"break", 0.4}, GameSound{"knock-out", 0.4},
                      GameSound{"kill", 0.4}, GameSound{"rage-start", 0.4}, GameSound{"rage-loop", 2.0, true},
                      GameSound{"crown-taken", 0.4}, GameSound{"hill-tick", 0.15},
                      GameSound{"countdown", 0.2}, GameSound{"go", 0.4}, GameSound{"shrink-warning", 1.0},
                      GameSound{"growth", 0.4}, GameSound{"button-click", 0.05}, GameSound{"purchase", 0.4},
                      GameSound{"unlock", 0.8}, GameSound{"level-up", 1.2}, GameSound{"coin-tick", 0.06},
                      GameSound{"daily-bonus", 1.2}, GameSound{"round-won", 1.5},
                      GameSound{"round-lost", 1.5}, GameSound{"win", 3.0}, GameSound{"defeat", 3.0}),
    [](const auto& test) {
      // GoogleTest allows only letters, digits and underscores in these names, so "knock-out"
      // becomes "knockout". Two ids that differ only by hyphens would collide.
      std::string name = test.param.id;
      std::erase(name, '-');
      return name;
    });

/// The stems of a shipped theme, rendered once.
const std::vector<std::vector<float>>& Stems(const std::string& theme) {
  // A std::map keeps its elements in place when others are added, so a reference returned earlier
  // survives the rendering of another theme. An unknown theme makes at() throw, which is why the
  // tests assert that it exists first.
  static std::map<std::string, std::vector<std::vector<float>>> rendered;
  auto found = rendered.find(theme);
  if (found == rendered.end())
    found = rendered.emplace(theme, ScorePlayer::Render(ShippedMusic().themes.at(theme))).first;
  return found->second;
}

// Sums the first count stems sample by sample. The first stem sets the length, so there must be at
// least one stem, count may not exceed their number, and none may be shorter than the first.
std::vector<float> Mix(const std::vector<std::vector<float>>& stems, std::size_t count) {
  std::vector<float> mix(stems.front().size());
  for (std::size_t s = 0; s < count; ++s)
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += stems[s][i];
  return mix;
}

void ExpectSeamless(const std::vector<float>& stereo, const std::string& what) {
  // Channels are split first because neighbours in interleaved data belong to different sides, and
  // a step between them means nothing.
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const std::vector<float> samples = signal::Channel(stereo, 2, channel);
    EXPECT_LE(signal::SeamStep(samples), signal::LargestStep(samples)) << what << ", channel " << channel;
  }
}

/// True when every note the theme plays lies in one major scale (or its relative minor).
bool InOneKey(const Score& score) {
  std::bitset<12> used;
  // Folds each pitch, under each of its track's transpositions, to one of 12 classes: 57 moved by
  // 12 is 69, class 9. The sum may not be negative, or the cast would give an index that
  // bitset::set throws on.
  for (const ScoreStem& stem : score.stems)
    for (const ScoreTrack& track : stem.tracks)
      for (const ScoreNote& note : track.notes)
        for (const int transpose : track.transpose)
          used.set(static_cast<std::size_t>((note.pitch + transpose) % 12));
  // Tries each tonic and accepts the first whose scale covers the used classes. Tonic 7, for
  // example, gives 7, 9, 11, 0, 2, 4 and 6.
  for (int tonic = 0; tonic < 12; ++tonic) {
    std::bitset<12> scale;
    for (const int step : {0, 2, 4, 5, 7, 9, 11}) scale.set(static_cast<std::size_t>((tonic + step) % 12));
    if ((used & ~scale).none()) return true;
  }
  return false;
}

TEST(ShippedAudio, MenuThemeIsARelaxedLoopInOneKey) {
  ASSERT_EQ(ShippedMusic().themes.count("menu"), 1u);
  const Score& menu = ShippedMusic().themes.at("menu");
  EXPECT_GE(menu.bars, 8);
  EXPECT_LE(menu.bars, 16);
  EXPECT_LE(menu.tempo, 110.0);
  EXPECT_TRUE(InOneKey(menu));
  const std::vector<float> mix = Mix(Stems("menu"), Stems("menu").size());
  EXPECT_GT(signal::Rms(mix), 0.05);
  EXPECT_LE(Pcm::Peak(mix), 1.0f);
  ExpectSeamless(mix, "menu");
}

// The match theme comes as base, drive and peak: stems of one length that a player adds one on
// another as the match heats up, each making it louder, every mix of them within full scale and
// without a seam.
TEST(ShippedAudio, MatchThemeIsADrivingLoopInThreeStemsOfRisingIntensity) {
  ASSERT_EQ(ShippedMusic().themes.count("match"), 1u);
  const Score& match = ShippedMusic().themes.at("match");
  ASSERT_EQ(match.stems.size(), 3u);
  EXPECT_EQ(match.stems[0].name, "base");
  EXPECT_EQ(match.stems[1].name, "drive");
  EXPECT_EQ(match.stems[2].name, "peak");
  EXPECT_GT(match.tempo, ShippedMusic().themes.at("menu").tempo);
  EXPECT_TRUE(InOneKey(match));
  const std::vector<std::vector<float>>& stems = Stems("match");
  // Starting from 0, the base stem merely has to sound; each later mix must then have over 1.1
  // times the RMS level of the one before.
  double quieter = 0.0;
  for (std::size_t count = 1; count <= 3; ++count) {
    // Equal length is asserted before Mix runs, because Mix indexes each stem by the first one's
    // size.
    ASSERT_EQ(stems[count - 1].size(), stems[0].size());
    EXPECT_GT(signal::Rms(stems[count - 1]), 0.02) << match.stems[count - 1].name;
    ExpectSeamless(stems[count - 1], match.stems[count - 1].name);
    const std::vector<float> mix = Mix(stems, count);
    EXPECT_LE(Pcm::Peak(mix), 1.0f);
    EXPECT_GT(signal::Rms(mix), quieter * 1.1) << count << " stems";
    quieter = signal::Rms(mix);
    ExpectSeamless(mix, std::to_string(count) + " stems");
  }
}

}  // namespace
}  // namespace whirl
