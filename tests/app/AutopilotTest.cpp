// The autopilot is a finger: the player's spinner moves because the steering read its drags from
// Input, and "autopilot 0" lifts the finger and leaves the spinner to coast.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "platform/input/Input.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

TEST(Autopilot, SteersThePlayerOnlyThroughThePointerAndHandsBackAtZero) {
  const TempFolder data;
  {
    GameRun run(data.path(), GameSceneOptions{GameMode::BattleRoyale, ""});
    ASSERT_EQ(run.error(), "");
    ASSERT_GT(run.BootToMenu(), 0.0);
    ASSERT_GT(run.PlayUntilStarted(), 0.0);
    ScriptParse script = Script::Parse("autopilot 1\nwait 3\nautopilot 0\nwait 1\n", "pilot.txt", ".");
    ASSERT_TRUE(script.ok()) << script.error;
    ScriptPlayer player(std::move(script.steps));
    const Input& input = *run.scene().GetSystem<Input>();
    Spinner* spinner = PlayersManager::SpinnerOf(run.players().currentPlayer);
    ASSERT_NE(spinner, nullptr);
    const glm::vec3 start = spinner->transform().position();
    int steeredFrames = 0;
    float travelled = 0.0f;
    while (!player.done() && run.time() < 30.0) {
      player.BeforeFrame(run.scene(), {540.0f, 960.0f}, GameRun::frame);
      run.scene().Frame(GameRun::frame);
      // The spinner steers only while the finger is down: touchBegan comes from reading Input.
      if (spinner->touchBegan) {
        EXPECT_TRUE(input.pointerHeld());
        ++steeredFrames;
      }
      travelled = std::max(travelled, glm::distance(start, spinner->transform().position()));
    }
    EXPECT_GT(steeredFrames, 50);
    EXPECT_GT(travelled, 2.0f);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_FALSE(spinner->touchBegan);
  }
}

}  // namespace
}  // namespace whirl
