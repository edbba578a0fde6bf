// Ten matches of each mode back to back in one run, the player idle against nine opponents: each
// ends by its mode's rule, Continue brings the menu back, and no opponent stands without a target
// while others remain.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

struct ModeCase {
  const char* name;
  GameMode mode;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class MatchRules : public ::testing::TestWithParam<ModeCase> {};

TEST_P(MatchRules, TenMatchesEndByTheirRuleAndNoOpponentIsLeftWithoutATarget) {
  TempFolder folder;
  GameSceneOptions options;
  options.mode = GetParam().mode;
  GameRun run(folder.path(), options);
  ASSERT_GT(run.BootToMenu(), 0.0);
  for (int match = 0; match < 10; ++match) {
    SCOPED_TRACE(testing::Message() << GetParam().name << " match " << match + 1);
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = 9;
    const double started = run.PlayUntilStarted();
    ASSERT_GT(started, 0.0);
    const auto over = [&] {
      return run.game().gameState == GameState::endGame ||
             run.screens().hud.widgets.playerDiesInstantCanvas->gameObject().activeSelf();
    };
    int untargeted = 0;
    while (!over() && run.time() < started + 300.0) {
      run.Advance(GameRun::frame);
      const std::vector<ObjectRef>& players = run.players().players;
      if (players.size() < 2 || run.game().gameState != GameState::inGame) continue;
      for (const ObjectRef& entry : players) {
        const Spinner* spinner = PlayersManager::SpinnerOf(entry);
        if (spinner && !spinner->isPlayer() && spinner->aiType != Spinner::AIType::clumpsy &&
            !spinner->target)
          ++untargeted;
      }
    }
    ASSERT_TRUE(over()) << "still going after 300 s";
    const double length = run.time() - started;
    if (GetParam().mode != GameMode::BattleRoyale) {
      // The clock, or for King of the Hill also the player's break or a last spinner, ends it.
      EXPECT_LE(length, run.game().gameTime + 3.5);
    }
    // An opponent may lose its target for the step its target breaks in, never for longer.
    EXPECT_LE(untargeted, 20) << "opponents stood without a target";
    EXPECT_TRUE(run.game().matchEvaluated);
    run.game().Continue();
    run.Advance(GameRun::frame);
    ASSERT_EQ(run.game().gameState, GameState::inMenu);
    ASSERT_EQ(run.players().players.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, MatchRules,
                         ::testing::Values(ModeCase{"BattleRoyale", GameMode::BattleRoyale},
                                           ModeCase{"Crown", GameMode::Crown},
                                           ModeCase{"KingOfTheHill", GameMode::KingOfTheHill}),
                         [](const ::testing::TestParamInfo<ModeCase>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
}  // namespace whirl
