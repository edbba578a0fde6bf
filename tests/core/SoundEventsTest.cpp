// What a match wants heard: the game says it through GameSounds, whatever plays it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "RecordedSounds.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/device/AppPaths.h"

namespace whirl {
namespace {

TEST(SoundEvents, AMatchIsHeardFromItsCountDownToItsEnd) {
  TempFolder folder;
  GameRun run(folder.path(), GameSceneOptions{GameMode::BattleRoyale, ""}, 3);
  ASSERT_EQ(run.error(), "");
  ASSERT_GT(run.BootToMenu(), 0.0);
  // Created after the boot, so menu sounds are left out, and before play, so the count-down is
  // caught. Declared after `run`, it is also destroyed first, and its reference to the run stays
  // valid.
  RecordedSounds sounds(run);
  const double started = run.PlayUntilStarted();
  ASSERT_GT(started, 0.0);
  // Three beeps and "Go!", in that order, by the time the match is in play.
  EXPECT_THAT(sounds.Only({Sound::countdown, Sound::go}),
              ::testing::ElementsAre(Sound::countdown, Sound::countdown, Sound::countdown, Sound::go));
  ASSERT_GT(run.RunUntil([] { return GameManager::Instance->matchEvaluated; }, 120.0), 0.0);
  // Half a second more of play would let a second win or defeat sound show up in the count.
  run.Advance(0.5);

  int contacts = 0, breaks = 0, ends = 0;
  for (const Heard& h : sounds.heard) {
    EXPECT_GE(h.strength, 0.0f);
    EXPECT_LE(h.strength, 1.0f);
    if (h.sound == Sound::contact) {
      ++contacts;
      EXPECT_TRUE(h.placed) << "a contact sounds where it happens";
      // A contact heard during the count-down would fail here.
      EXPECT_GE(h.at, started);
    }
    if (h.sound == Sound::breakApart || h.sound == Sound::knockOut) ++breaks;
    if (h.sound == Sound::win || h.sound == Sound::defeat) ++ends;
  }
  EXPECT_GT(contacts, 0);
  EXPECT_GT(breaks, 0);
  EXPECT_EQ(ends, 1) << "one stinger per match, whoever ends it";
}

TEST(SoundEvents, EverySoundTheGameAsksForHasAShippedRecipe) {
  const SoundRecipeFileResult shipped = SoundRecipeFile::Load(AppPaths::SourceAssetsDir());
  // Walks the enum by number up to and including `lastSound`, so a sound added before that is
  // covered without a change here; the values must run from 0 without gaps.
  for (int i = 0; i <= static_cast<int>(lastSound); ++i)
    EXPECT_TRUE(shipped.sounds.contains(SoundId(static_cast<Sound>(i)))) << SoundId(static_cast<Sound>(i));
}

}  // namespace
}  // namespace whirl
