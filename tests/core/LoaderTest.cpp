// The boot from a cold start to the main menu.
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "data/DataManager.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"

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

}  // namespace
}  // namespace whirl
