/*
 * Carries the game round a loop from the menu to a match and back. Init enters the menu; CountDown
 * runs a tween whose completion calls StartMatch, which starts the clock or the arena's shrinking.
 * A match ends through EndMatch, which picks a winner, or through EndMatchForPlayerOut, and both
 * record it with EvaluateMatch; Continue then undoes what the match changed and spawns the player
 * anew. Timed steps are tweens with ids, so whatever cuts a phase short has to kill the ids whose
 * completion would still act.
 */
#include "core/GameManager.h"

#include <algorithm>

#include "arena/Arena.h"
#include "arena/Crown.h"
#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/SaturatingAdd.h"
#include "common/TweenIds.h"
#include "core/CountDownShot.h"
#include "core/MatchRules.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/MaterialTweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "store/SpinnerMarketList.h"
#include "tournament/TournamentManager.h"

namespace whirl {

namespace {

/// The tweens that a match's end stops where they are.
constexpr const char* shrinkTweens[] = {tween_id::shrinkDisplay, tween_id::arenaShrinks,
                                        tween_id::textureOffset, tween_id::textureTiling};

// Precondition: the scene already holds a TweenSystem, as the pointer is used untested.
TweenSystem& Tweens(Scene& scene) { return *scene.GetSystem<TweenSystem>(); }

}  // namespace

// The order matters: SpawnPlayer places nothing while spinnersPrefab is empty, so the models are
// filled first, and gameState must already be inMenu for it to restart physics and put the camera
// on the spinner at once instead of gliding.
void GameManager::Init() {
  if (spinnerMarketList) spinnerMarketList->ApplyAllMarketSpinners(spinnersPrefab);
  TournamentManager::Get().Init();
  SettingsManager::Get().InitWith(playerCount, ProgressManager::Get().difficultyLevel);
  ChangeEnvironments();
  vibrateOn = DataManager::Get().GetVibrateOn();
  playerIsBlocking = false;
  if (Arena::current && Arena::current->start_cam) Arena::current->start_cam->SetActive(true);
  SetPossibleNamesList();
  SetPossibleHails();
  gameState = GameState::inMenu;
  if (gameMode == GameMode::Crown) PlaceCrown();
  if (GameScreens* menu = GameScreens::current) {
    menu->InitMenu();
    menu->SetButtons();
    menu->CloseLoader();
  }
  // Read before SpawnPlayer writes defaultDistance back to the rig; in the other order the rig
  // would be set to the initial 0.
  if (vCam) defaultDistance = vCam->distance;
  SpawnPlayer(false, 1.0f, 0);
  Log::Info("Game", "In the menu at {:.2f} s", scene().time().time());
}

void GameManager::PlaceCrown() {
  if (!crownPrefab.build || !Arena::current || !Arena::current->crownPosition) return;
  scene().Instantiate(crownPrefab, Arena::current->crownPosition->position(),
                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // The arrow finds the new crown through Crown::current, so the crown must have registered itself
  // by the time Instantiate returns.
  if (offScreenIndicator && Crown::current && Crown::current->crown)
    offScreenIndicator->AddTarget(Crown::current->crown);
}

void GameManager::ChangeEnvironments() {
  RenderWorld::Of(scene()).shadowDistance = reducedEffects ? 0.0f : menuShadowDistance;
  if (Arena* arena = Arena::current) {
    arena->ChangeTexture();
    arena->ChangeParts();
  }
  if (!environments || environments->children().empty()) return;
  for (Transform* child : environments->children()) child->gameObject().SetActive(false);
  const auto& children = environments->children();
  // With 4 children the index is 0 to 3; an empty list has returned above, as it leaves nothing to
  // draw from.
  const int chosen = Device::Of(scene()).random.Index(static_cast<int>(children.size()));
  children[static_cast<std::size_t>(chosen)]->gameObject().SetActive(true);
}

// StartMatch hangs on this tween's completion, so without screens the early return means that no
// match starts from here.
void GameManager::CountDown() {
  constexpr double wait = 0.6, seconds = 3.0;
  GameScreens* menu = GameScreens::current;
  if (!menu) return;
  // Set before the tween is made, because the tween reads its starting value from the menu: 3,
  // then down to 0.
  menu->CountDown(3);
  GameSounds::Hear(Sound::countdown);
  // The count-down's wide shot ends in the match's view, shadows and all.
  if (countDownShot) countDownShot->Play(wait + seconds);
  RenderWorld::Of(scene()).shadowDistance = reducedEffects ? 0.0f : matchShadowDistance;
  Tweens(scene())
      .To([menu] { return menu->CountDown(); },
          [menu](int value) {
            // A beep on each new number, and "Go!" at zero.
            if (value != menu->CountDown()) GameSounds::Hear(value > 0 ? Sound::countdown : Sound::go);
            // Written after the comparison above; the other way round the two values would always
            // be equal and no number would sound.
            menu->CountDown(value);
          },
          0, seconds)
      .SetDelay(wait)
      .SetId(tween_id::countDown)
      .OnComplete([this] { StartMatch(); });
}

void GameManager::StartMatch() {
  Arena* arena = Arena::current;
  GameScreens* menu = GameScreens::current;
  PlayersManager* registry = PlayersManager::Instance;
  if (arena) arena->PlayPart();
  if (GameObject* player = currentPlayer.Get())
    if (TrailRenderer* trail = player->GetComponent<TrailRenderer>()) trail->SetEnabled(true);
  RenderWorld::Of(scene()).shadowDistance = reducedEffects ? 0.0f : matchShadowDistance;
  if (arena && arena->start_cam) arena->start_cam->SetActive(false);
  if (countDownShot) countDownShot->Stop();
  // SpawnPlayer already passed this name to Init; it is read again so that a name changed since
  // then is worn in the match.
  if (GameObject* player = currentPlayer.Get())
    if (Spinner* spinner = player->GetComponent<Spinner>(); spinner && DataManager::Instance)
      spinner->_name = DataManager::Instance->GetDisplayName();
  gameState = GameState::inGame;
  matchEvaluated = false;
  if (menu) menu->ClosePreGameCanvas();
  if (registry) {
    // The count is fixed first and entries are reached by index, so spinners added meanwhile are
    // not started and a growing list does not break the loop. It must not shrink here.
    const std::size_t count = registry->players.size();
    for (std::size_t i = 0; i < count; ++i)
      if (Spinner* spinner = PlayersManager::SpinnerOf(registry->players[i])) spinner->StartForce();
  }
  // Without screens the spinners still start, but neither the clock nor the shrinking does.
  if (!menu) return;
  menu->GameTimer(gameTime);
  menu->OpenInGameCanvas();
  TweenSystem& tweens = Tweens(scene());
  // The clock tween goes from the value just set to 0 in as many seconds, by default 60 to 0 in 60
  // s, and its completion ends the match.
  if (MatchRules::EndsWhenTheClockRunsOut(gameMode)) {
    tweens
        .To([menu] { return menu->GameTimer(); }, [menu](int value) { menu->GameTimer(value); }, 0,
            static_cast<double>(gameTime))
        .SetId(tween_id::startGame)
        .OnComplete([this] { EndMatch(); });
  } else if (gameMode == GameMode::BattleRoyale) {
    if (SettingsManager::Get().shrinkArena && arena) {
      Transform& floor = arena->transform();
      // Relative to the floor's present scale, so each match relies on Continue having restored
      // it: from 1 the target is 0.35, but a second shrink from there would aim at 0.1225.
      const glm::vec3 target = floor.localScale() * 0.35f;
      menu->ArenaShrinkingTimer(10);
      GameSounds::Hear(Sound::shrinkWarning);
      arena->WarnOfShrink(true);
      shrinkCountDown_ = 10;
      tweens.To([this] { return shrinkCountDown_; }, [this](int value) { shrinkCountDown_ = value; }, 0, 10.0)
          .SetId(tween_id::shrinkDisplay)
          .OnUpdate([this, menu] { menu->ArenaShrinkingTimer(shrinkCountDown_); });
      // The delay equals the 10 s warning, so the floor starts to shrink as the number reaches 0
      // and is at its smallest 50 s into the match. A shrink cut short has its warning ended by
      // EndMatch or Continue.
      tweens.Scale(floor, target, 40.0).SetDelay(10.0).SetId(tween_id::arenaShrinks).OnComplete([arena] {
        arena->WarnOfShrink(false);
      });
      // The texture starts with the shrink but takes 60 s, so it moves on until 70 s. Offset and
      // tiling share delay and length to stay in step.
      if (arena->mesh) {
        TweenTextureOffset(tweens, *arena->mesh, glm::vec2(0.35f), 60.0)
            .SetDelay(10.0)
            .SetId(tween_id::textureOffset);
        TweenTextureTiling(tweens, *arena->mesh, glm::vec2(0.325f), 60.0)
            .SetDelay(10.0)
            .SetId(tween_id::textureTiling);
      }
    } else {
      menu->ArenaShrinkingTimer(0);
    }
  }
}

void GameManager::EndMatch() {
  if (gameState == GameState::endGame) return;  // a clock and a last break in the same frame
  Arena* arena = Arena::current;
  GameScreens* menu = GameScreens::current;
  PlayersManager* registry = PlayersManager::Instance;
  if (arena) {
    arena->StopPart();
    arena->WarnOfShrink(false);
  }
  TweenSystem& tweens = Tweens(scene());
  for (const char* id : shrinkTweens) tweens.Kill(id);
  // Its completion would bring the player's spinner back into a match that is over.
  tweens.Kill(tween_id::reSpawn);
  tweens.Kill(tween_id::startGame);
  gameState = GameState::endGame;
  if (registry) registry->StopAllPlayers();

  // May be null, which each use below tests; a match without a winner is recorded as the player's
  // loss.
  Spinner* winner = MatchRules::PickWinner(gameMode);
  if (winner) {
    if (winner->rb) winner->rb->SetIsKinematic(true);
    if (winner->nameHolder) winner->nameHolder->gameObject().SetActive(false);
  }
  if (registry)
    for (const ObjectRef& entry : registry->players)
      if (Spinner* spinner = PlayersManager::SpinnerOf(entry); spinner && spinner->nameHolder)
        spinner->nameHolder->gameObject().SetActive(false);
  if (menu && winner) menu->SetEndGameHeader(winner->_name, &winner->gameObject());
  if (vCam && winner) {
    vCam->GlideTo(&winner->gameObject());
    // Holds for the end view only: the SpawnPlayer call in Continue puts defaultDistance back.
    vCam->distance = 23.0f;
  }
  if (menu) {
    menu->CloseInGameCanvas();
    menu->CloseReSpawnCanvas();
    menu->OpenEndGameCanvas();
  }
  // The crown shown on the winner is the first child of crownRoot, so the order of those children
  // matters.
  if (winner && winner->crownRoot && !winner->crownRoot->children().empty())
    winner->crownRoot->children().front()->gameObject().SetActive(true);

  const bool playerWon = winner && winner->isPlayer();
  if (playerWon) {
    StartRoutine(SpawnConfetti(winner));
    if (menu) {
      // The screen's number is the running total: it is raised first and then stored as gold.
      menu->CrownCount(SaturatingAdd(menu->CrownCount(), 1));
      DataManager::Get().SetGold(menu->CrownCount());
    }
  }
  EvaluateMatch(playerWon);
}

void GameManager::EvaluateMatch(bool win) {
  if (matchEvaluated) return;
  // Raised before anything is recorded, so a second call neither sounds nor counts again;
  // StartMatch lowers it.
  matchEvaluated = true;
  GameSounds::Hear(win ? Sound::win : Sound::defeat);
  if (ProgressManager::Instance && GameScreens::current)
    ProgressManager::Instance->SetEndGameProgress(win ? 1 : 0, GameScreens::current->KillCount());
}

// Stops only the clock among the tweens; the shrinking is left to Continue, which also restores
// the floor. The endGame state makes a later EndMatch return at once, so no winner is picked.
void GameManager::EndMatchForPlayerOut(std::string_view killer, int rank) {
  TweenSystem& tweens = Tweens(scene());
  tweens.Kill(tween_id::startGame);
  gameState = GameState::endGame;
  PlayersManager::Get().StopAllPlayers();
  EvaluateMatch(false);
  if (GameScreens* menu = GameScreens::current) {
    menu->CloseInGameCanvas();
    menu->OpenPlayerDiesInstantCanvas(killer, std::to_string(rank));
  }
}

// The bursts come at 0.05, 0.40 and 0.65 s after the start. The offsets are added to a world
// position, so they do not turn with the spinner.
Routine GameManager::SpawnConfetti(Ref<Spinner> winner) {
  static constexpr glm::vec3 offsets[] = {{2.0f, 7.5f, 0.0f}, {-2.0f, 7.5f, 0.0f}, {1.0f, 7.0f, 0.0f}};
  static constexpr double waitsAfter[] = {0.35, 0.25, 0.25};
  co_await Wait(0.05);
  for (int i = 0; i < 3; ++i) {
    // Looked up again after each wait, since the spinner may have been destroyed meanwhile; the
    // remaining bursts are then dropped.
    const Spinner* spinner = winner.Get();
    if (!spinner || !confetti.build) co_return;
    const Transform& body = spinner->spinner ? *spinner->spinner : spinner->transform();
    scene().Instantiate(confetti, body.position() + offsets[i], glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    co_await Wait(waitsAfter[i]);
  }
}

void GameManager::Continue() {
  Arena* arena = Arena::current;
  GameScreens* menu = GameScreens::current;
  TweenSystem& tweens = Tweens(scene());
  ProgressManager::Get().SaveProgress();
  ChangeEnvironments();
  // The shrink and texture tweens go before the floor is reset below; one still running would
  // overwrite the restored scale or texture.
  tweens.Kill(tween_id::shrinkDisplay);
  if (menu) menu->ArenaShrinkingTimer(0);
  tweens.Kill(tween_id::arenaShrinks);
  tweens.Kill(tween_id::textureOffset);
  tweens.Kill(tween_id::textureTiling);
  if (arena) {
    if (arena->start_cam) arena->start_cam->SetActive(true);
    arena->WarnOfShrink(false);
    arena->transform().SetLocalScale(arena->defaultScale);
    if (arena->mesh && !arena->mesh->materials.empty()) {
      arena->mesh->materials[0].mainTextureScale = glm::vec2(1.0f);
      arena->mesh->materials[0].mainTextureOffset = glm::vec2(0.0f);
    }
  }
  tweens.Kill(tween_id::startGame);
  // Left alive, this tween would complete in the menu and start a match there.
  tweens.Kill(tween_id::countDown);
  tweens.Kill(tween_id::reSpawn);
  if (countDownShot) countDownShot->Stop();
  if (gameMode == GameMode::Crown) {
    if (Crown* crown = Crown::current) {
      if (Spinner* king = crown->king.Get()) {
        if (offScreenIndicator) offScreenIndicator->RemoveTarget(&king->gameObject());
      } else {
        // Nobody took it: it still waits on the floor, and a second crown would lie beside it.
        if (offScreenIndicator && crown->crown) offScreenIndicator->RemoveTarget(crown->crown);
        scene().Destroy(crown->gameObject());
        // Cleared at once, so that nothing reaches the discarded crown before PlaceCrown brings
        // the new one.
        Crown::current = nullptr;
      }
    }
    PlaceCrown();
  }
  if (chunks)
    for (Transform* child : chunks->children()) scene().Destroy(child->gameObject());
  // Must precede SpawnPlayer, which picks its menu behaviour by this state.
  gameState = GameState::inMenu;
  // Also before SpawnPlayer, which adds the new spinner to this registry; a later reset would
  // affect the newcomer too.
  PlayersManager::Get().Reset();
  if (spinnerMarketList && menu) {
    std::string icon;
    bool unlocked = false;
    spinnerMarketList->CheckSkins(icon, unlocked);
    if (unlocked) menu->OpenNotificationPanel(icon);
  }
  trialSkin.reset();  // a skin tried for one match goes back
  SpawnPlayer(false, 1.0f, 0);
  if (menu) menu->InitMenu();
}

// The callback runs 3.2 s later, after the 0.2 s delay and the 3 s count. It never runs without
// screens, or if EndMatch or Continue kills the tween first.
void GameManager::ReSpawnCountDown(RespawnDelagate onComplete) {
  GameScreens* menu = GameScreens::current;
  if (!menu) return;
  menu->OpenReSpawnCanvas();
  menu->CountDown(3);
  // Over to where the spinner comes back, rather than staying on the spot where it broke.
  if (const Arena* arena = Arena::current; vCam && arena && !arena->spawnPositions.empty()) {
    // The first spawn point is the one SpawnPlayer uses.
    if (const Transform* spawn = arena->spawnPositions.front().Get()) vCam->GlideTo(&spawn->gameObject());
    vCam->distance = defaultDistance;
  }
  Tweens(scene())
      .To([menu] { return menu->CountDown(); }, [menu](int value) { menu->CountDown(value); }, 0, 3.0)
      .SetDelay(0.2)
      .SetId(tween_id::reSpawn)
      .OnComplete([menu, onComplete = std::move(onComplete)] {
        menu->ClosePreGameCanvas();
        // Calling an empty std::function would throw, so a count-down without a callback just
        // closes its screen.
        if (onComplete) onComplete();
      });
}

// The crown's king must be up to date before the call: CrownTaken passes the crown and the arrow
// goes to the king, CrownDropped passes the king and it goes back to the crown.
void GameManager::ChangeOffScreenTarget(const ObjectRef& removeTransform) {
  if (!offScreenIndicator) return;
  offScreenIndicator->RemoveTarget(removeTransform);
  const Crown* crown = Crown::current;
  if (!crown) return;
  if (Spinner* king = crown->king.Get())
    offScreenIndicator->AddTarget(&king->gameObject());
  else if (crown->crown)
    offScreenIndicator->AddTarget(crown->crown);
}

}  // namespace whirl
