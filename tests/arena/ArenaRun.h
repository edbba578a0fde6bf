// The whole game booted to the menu in one mode, with helpers that start a match and take the
// spinners out of play so that a test places them itself (on the hill, say).
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "arena/Hill.h"
#include "platform/physics/Rigidbody.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {

class ArenaRun : public ::testing::Test {
 protected:
  void Boot(GameMode mode) {
    GameSceneOptions options;
    options.mode = mode;
    run_.reset();  // the old game lets go of its singletons before the new one takes them
    run_ = std::make_unique<GameRun>(folder_.path(), options);
    ASSERT_EQ(run_->error(), "");
    ASSERT_GT(run_->BootToMenu(), 0.0);
  }
  /// Presses play with `opponents` computer spinners and runs until the match is in play.
  void Start(int opponents) {
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = opponents;
    run().menu().OnPlayButtonPressed();
    ASSERT_GT(run().RunUntil([this] { return run().game().gameState == GameState::inGame; }, 10.0), 0.0);
  }
  /// Every spinner still, kinematic and parked on a line at the back of the arena, x apart.
  void Park(float z = -9.0f) {
    const auto& players = run().players().players;
    for (std::size_t i = 0; i < players.size(); ++i) {
      Spinner& s = *PlayersManager::SpinnerOf(players[i]);
      s.canMove = false;
      s.rb->SetVelocity(glm::vec3(0.0f));
      s.rb->SetIsKinematic(true);
      s.rb->MovePosition(glm::vec3(-6.0f + 2.5f * static_cast<float>(i), 0.6f, z));
    }
    run().Advance(GameRun::frame);
  }
  /// Puts `s` (parked) on the middle of King of the Hill's zone and runs a step, so that the hill
  /// has seen it enter.
  void EnterHill(Spinner& s) {
    ASSERT_NE(Hill::current, nullptr);
    const glm::vec3 centre = Hill::current->transform().position();
    s.rb->MovePosition(glm::vec3(centre.x, 0.6f, centre.z));
    run().Advance(GameRun::frame);
    ASSERT_TRUE(s.onTopOfTheHill);
  }
  Spinner& At(std::size_t i) { return *PlayersManager::SpinnerOf(run().players().players[i]); }
  GameRun& run() { return *run_; }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

}  // namespace whirl
