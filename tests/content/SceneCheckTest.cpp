/*
 * Compares the sentence CheckSceneWiring returns with what is known of the scene: empty for a
 * whole one, otherwise the unset references or missing managers by name. The check takes no
 * argument, so a GameRun has to stay alive while it is called.
 */
#include "content/SceneCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "arena/Arena.h"

namespace whirl {
namespace {

using ::testing::HasSubstr;

TEST(SceneCheck, TheGamesOwnSceneIsWhole) {
  TempFolder folder;
  GameRun run(folder.path());
  EXPECT_EQ(run.error(), "");
  EXPECT_EQ(CheckSceneWiring(), "");
}

TEST(SceneCheck, NamesEveryReferenceTheBuildLeftOutInOneSentence) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  run.game().vCam = {};
  run.players().rageNuke = {};
  Arena::current->crownPosition = {};
  // The fields were cleared as vCam, rageNuke, crownPosition, yet PlayersManager comes first in
  // the sentence: the order is the check's own, not that of the clearing.
  EXPECT_EQ(
      CheckSceneWiring(),
      "The game scene was built without PlayersManager.rageNuke, GameManager.vCam, Arena.crownPosition: a "
      "mistake of this build, not of the player's files");
}

TEST(SceneCheck, ASceneWithoutTheGameNamesEveryManager) {
  EXPECT_THAT(CheckSceneWiring(), HasSubstr("without DataManager, LocalizationManager, RemoteManager, "
                                            "ProgressManager, TournamentManager, SettingsManager, "
                                            "MenuManager, PlayersManager, GameManager, Arena:"));
}

}  // namespace
}  // namespace whirl
