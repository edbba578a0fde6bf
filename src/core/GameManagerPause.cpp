// Pausing a match: the whole game stands still at a time scale of 0 (physics, routines, tweens on
// game time), the pause screen offers to go on or to leave, and leaving goes through the same end
// as a knock-out so that the match is recorded once, as lost.
#include "common/GameScreens.h"
#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

void GameManager::Update() {
  const Input* input = scene().GetSystem<Input>();
  if (!input || gameState != GameState::inGame) return;
  if (input->KeyPressed(Key::Escape) || input->KeyPressed(Key::Pause)) {
    if (paused)
      Resume();
    else if (!GameScreens::ShowsPlayerOut())  // not over the revive offer or the defeat screen
      Pause();
  } else if (input->interrupted()) {
    Pause();
  }
}

void GameManager::Pause() {
  if (paused || gameState != GameState::inGame) return;
  paused = true;
  scene().time().SetTimeScale(0.0);
  if (GameScreens::current) GameScreens::current->OpenPauseCanvas();
  Log::Info("Game", "Paused at {:.2f} s", scene().time().time());
}

void GameManager::Resume() {
  if (!paused) return;
  paused = false;
  scene().time().SetTimeScale(1.0);
  if (GameScreens::current) GameScreens::current->ClosePauseCanvas();
}

void GameManager::QuitToMenu() {
  if (!paused) return;
  Resume();
  EndMatchForPlayerOut("", 0);
  Continue();
}

}  // namespace whirl
