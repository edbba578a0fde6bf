// Pausing a match: the keys and interruptions that pause it, a world that stands still until it
// resumes, and leaving a paused match for the menu as a lost match.
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "data/DataManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

// Each test starts from a fresh game booted to the menu on a folder of its own; a failed boot ends
// SetUp fatally, and the test body is then not run with a null input_.
class Pause : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
    input_ = run_->scene().GetSystem<Input>();
  }
  // Holds the key for one frame and leaves it up for another, so the next Tap of the same key is a
  // new press; two frames have passed on return.
  void Tap(Key key) {
    input_->KeyDown(key);
    run_->Advance(GameRun::frame);
    input_->KeyUp(key);
    run_->Advance(GameRun::frame);
  }
  // An active canvas that is not fully opaque counts as not shown, and so does a missing one.
  bool PauseShown() const {
    const CanvasGroup* canvas = run_->screens().popups.widgets.pauseCanvas.Get();
    return canvas && canvas->gameObject().activeSelf() && canvas->alpha == 1.0f;
  }

  // Declared before run_, so it is destroyed after it and the game does not outlive its files.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  Input* input_ = nullptr;
};

TEST_F(Pause, AMatchStandsStillWhilePausedAndGoesOnFromTheSameState) {
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  run_->Advance(1.5);
  // The second key is tried on the match that the first pass resumed.
  for (const Key key : {Key::Escape, Key::Pause}) {
    SCOPED_TRACE(key == Key::Escape ? "Escape" : "Start / P");
    Tap(key);
    ASSERT_TRUE(run_->game().paused);
    EXPECT_TRUE(PauseShown());
    std::vector<glm::vec3> before;
    for (const ObjectRef& spinner : run_->players().players)
      before.push_back(spinner->transform().position());
    const double gameTime = run_->time();
    const int clock = run_->menu().GameTimer();
    run_->Advance(3.0);
    // Compared exactly, since a standing clock adds nothing; after the resume a tolerance allows
    // for the summing of frame times.
    EXPECT_EQ(run_->time(), gameTime) << "game time stands";
    EXPECT_EQ(run_->menu().GameTimer(), clock);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(run_->players().players[i]->transform().position(), before[i]) << "spinner " << i;

    ASSERT_TRUE(run_->scene().GetSystem<UiEvents>()->Press("PauseResumeButton"));
    run_->Advance(1.0);
    EXPECT_FALSE(run_->game().paused);
    EXPECT_FALSE(PauseShown());
    EXPECT_NEAR(run_->time(), gameTime + 1.0, 1e-6);
    EXPECT_EQ(run_->game().gameState, GameState::inGame);
  }
}

TEST_F(Pause, LosingTheWindowOrThePadPausesButNeverResumes) {
  input_->Interrupt();
  run_->Advance(GameRun::frame);
  EXPECT_FALSE(run_->game().paused) << "nothing to pause in the menu";
  Tap(Key::Escape);
  EXPECT_FALSE(run_->game().paused);

  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  for (int i = 0; i < 2; ++i) {
    // The second interruption finds the match already paused; one that toggled would resume it
    // here.
    input_->Interrupt();
    run_->Advance(GameRun::frame);
    EXPECT_TRUE(run_->game().paused) << "interruption " << i + 1;
  }
  Tap(Key::Pause);
  EXPECT_FALSE(run_->game().paused) << "the pause key toggles";
}

TEST_F(Pause, QuittingToTheMenuRecordsTheMatchAsLostOnce) {
  // Counted before the match begins, so an attempt recorded both at the start and on quitting
  // would show as two.
  const int attempts = DataManager::Instance->GetAttemptCount();
  const int wins = DataManager::Instance->GetTotalWinCount();
  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  run_->Advance(2.0);
  Tap(Key::Escape);
  ASSERT_TRUE(run_->scene().GetSystem<UiEvents>()->Press("PauseQuitButton"));
  run_->Advance(0.5);
  EXPECT_FALSE(run_->game().paused);
  // A pause that left the scale at another value would carry over into the menu.
  EXPECT_EQ(run_->scene().time().timeScale(), 1.0);
  EXPECT_EQ(run_->game().gameState, GameState::inMenu);
  EXPECT_TRUE(run_->screens().mainMenu.widgets.menuCanvas->gameObject().activeSelf());
  EXPECT_FALSE(PauseShown());
  EXPECT_EQ(DataManager::Instance->GetAttemptCount(), attempts + 1);
  EXPECT_EQ(DataManager::Instance->GetTotalWinCount(), wins);
}

}  // namespace
}  // namespace whirl
