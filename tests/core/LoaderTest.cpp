// The boot from a cold start to the main menu, and the loading screen's bar that follows it.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "common/GameSounds.h"
#include "data/DataManager.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace whirl {
namespace {

TEST(Loader, AFreshInstallBootsAsANewUserAndReachesTheMenuAfterItsWaits) {
  TempFolder folder;
  LogCapture log;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  const double menuAt = run.BootToMenu();
  ASSERT_GT(menuAt, 0.0) << "the boot never reached the menu";
  EXPECT_GE(menuAt, 2.55);
  EXPECT_LE(menuAt, 2.55 + 0.1);  // the waits, plus the frames a wait ends on
  EXPECT_EQ(run.game().gameState, GameState::inMenu);
  EXPECT_TRUE(log.Contains("New User"));
  EXPECT_FALSE(log.Contains("Returning User"));
  EXPECT_TRUE(DataManager::Instance->playerData().firstOpen);
  EXPECT_EQ(DataManager::Instance->GetOpenCount(), 1);
  EXPECT_EQ(run.scene().time().targetFrameRate, 60);
  ASSERT_NE(run.screens().mainMenu.widgets.loader, nullptr);
  EXPECT_FALSE(run.screens().mainMenu.widgets.loader->activeSelf())
      << "the loading screen closes with the menu";
  EXPECT_TRUE(run.screens().mainMenu.widgets.menuCanvas->gameObject().activeSelf());
}

TEST(Loader, TheSecondStartIsAReturningUser) {
  TempFolder folder;
  { GameRun(folder.path()).BootToMenu(); }
  // The first run lived only inside the braces, so it is gone before the second sets the shared
  // Instance pointers, while its saved data stays in the folder. Capturing starts here to keep the
  // first run's "New User" line out.
  LogCapture log;
  GameRun second(folder.path());
  ASSERT_GT(second.BootToMenu(), 0.0);
  EXPECT_TRUE(log.Contains("Returning User"));
  EXPECT_FALSE(log.Contains("New User"));
  EXPECT_EQ(DataManager::Instance->GetOpenCount(), 2);
}

TEST(Loader, TheLoadingScreenShowsFromTheFirstFrameUntilTheMenu) {
  TempFolder folder;
  GameRun run(folder.path());
  run.Advance(GameRun::frame);
  ASSERT_NE(run.screens().mainMenu.widgets.loader, nullptr);
  EXPECT_TRUE(run.screens().mainMenu.widgets.loader->activeSelf());
  run.Advance(2.4);
  EXPECT_TRUE(run.screens().mainMenu.widgets.loader->activeSelf());
  run.BootToMenu();
  EXPECT_FALSE(run.screens().mainMenu.widgets.loader->activeSelf());
}

/// The share of the loading bar a player sees now.
float BarShown(GameRun& run) { return run.screens().mainMenu.widgets.loaderFill->anchorMax.x; }

TEST(Loader, TheBarMovesOnAtEachStepNeverBackAndIsSeenFullBeforeTheMenu) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  ASSERT_TRUE(run.screens().mainMenu.widgets.loaderFill);
  std::vector<float> seen;  // in each frame that ends with the loading screen up
  while (!GameHarness::AtMenu() && run.time() < 10.0) {
    run.scene().Frame(GameRun::frame);
    if (run.screens().mainMenu.widgets.loader->activeSelf()) seen.push_back(BarShown(run));
  }
  ASSERT_TRUE(GameHarness::AtMenu());
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the bar went back";
  EXPECT_EQ(seen.back(), 1.0f) << "the last frame of the loading screen shows the bar full";
  // A step is a share the bar rests at for a while; the boot's waits are long enough to see each.
  std::vector<float> rests;
  for (std::size_t i = 1; i < seen.size(); ++i)
    if (seen[i] == seen[i - 1] && (rests.empty() || rests.back() != seen[i])) rests.push_back(seen[i]);
  EXPECT_GE(rests.size(), 4u) << "the bar rests at each step of the boot";
}

/// Sounds that take as long as the test says to be made.
struct SlowSounds : GameSounds {
  bool made = false;
  SlowSounds() { current = this; }
  virtual ~SlowSounds() { current = nullptr; }
  void Play(Sound, float, const glm::vec3*) override {}
  void RageLoop(bool) override {}
  bool SoundsMade() const override { return made; }
};

TEST(Loader, TheMenuWaitsForTheSoundsWithTheBarShortOfItsEnd) {
  TempFolder folder;
  GameRun run(folder.path());
  SlowSounds sounds;
  run.Advance(4.0);  // well past the boot's own waits
  EXPECT_FALSE(GameHarness::AtMenu());
  EXPECT_TRUE(run.screens().mainMenu.widgets.loader->activeSelf());
  EXPECT_LT(BarShown(run), 1.0f);
  sounds.made = true;
  const double menuAt = run.BootToMenu();
  EXPECT_GE(menuAt, 4.0 + 0.2) << "the bar's last glide is seen before the menu";
  EXPECT_LE(menuAt, 4.0 + 0.2 + 0.1);
}

}  // namespace
}  // namespace whirl
