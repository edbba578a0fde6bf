// The match controller: it holds the game mode and the match state, prepares the menu scene,
// runs the pre-match count-down, starts and ends a match and puts everything back for the next
// one. It also spawns the player's spinner and the opponents (GameManagerSpawn.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/GameMode.h"
#include "common/IManager.h"
#include "common/MatchEvents.h"
#include "common/MatchState.h"
#include "common/Singleton.h"
#include "core/ColorPalette.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Prefab.h"
#include "spinners/Spinner.h"
#include "store/SpinnerModel.h"

namespace whirl {

class CountDownShot;
class FollowCamera;
class OffScreenIndicator;
class SpinnerMarketList;
class Transform;

using RespawnDelagate = std::function<void()>;

class GameManager : public Singleton<GameManager>, public IManager, public MatchState, public MatchEvents {
 public:
  /// Once, from the last step of the boot: fills the models, starts the tournament and the
  /// settings, dresses the arena, loads the names and hails, enters the menu and places the
  /// player's spinner on the menu stage.
  void Init() override;
  /// Sets the engine's shadow distance for the menu, gives the arena a new look and shows one
  /// background decoration at random.
  void ChangeEnvironments();
  /// The pre-match count-down: 3 to 0 over 3 s after 0.6 s, then StartMatch.
  void CountDown();
  void StartMatch();
  void EndMatch();
  /// The player's spinner broke in a mode where it does not come back and the match is over for
  /// the player: the clock and every spinner stop, the loss is recorded, the defeat screen opens.
  void EndMatchForPlayerOut(std::string_view killer, int rank);
  /// Records the match's result with the player's kills, once per match whoever asks.
  void EvaluateMatch(bool win);
  /// Back to the menu after any end-of-match screen.
  void Continue();
  /// The player's come-back count-down of Crown mode; `onComplete` respawns the spinner.
  void ReSpawnCountDown(RespawnDelagate onComplete);
  /// Moves the off-screen arrow from `removeTransform` to the crown's King, or to the crown while
  /// it has none.
  void ChangeOffScreenTarget(const ObjectRef& removeTransform);

  // Pause (GameManagerPause.cpp): a match in play stops (time scale 0) behind the pause screen.
  /// Escape and the pad's Start toggle it; losing the window or the pad pauses.
  void Pause();
  void Resume();
  /// Leaves a paused match for the menu; the match counts as lost, through the usual end.
  void QuitToMenu();
  /// Three confetti bursts over the winner.
  Routine SpawnConfetti(Ref<Spinner> winner);
  /// No haptics on this platform, so it does nothing; nothing in the game calls it now.
  void Vibrate(int /*hapticType*/) {}

  // ---- spawning -----------------------------------------------------------------------------

  /// The player's spinner in the equipped skin (or the one on trial) at the first spawn point,
  /// facing the centre.
  void SpawnPlayer(bool move, float scaleRatio, int exp);
  /// A skin worn for the next match only, whatever the record has equipped; the match's end (or
  /// another skin chosen) takes it off. Never stored.
  std::optional<int> trialSkin;
  /// One computer spinner in a skin drawn from the whole catalogue.
  GameObject& SpawnAI(const glm::vec3& position, std::string_view name,
                      Spinner::ControllerType controllerType, Spinner::AIType aiType, const glm::vec4& colour,
                      bool move);
  /// Every opponent of a match, on a circle around the arena, each named apart from every
  /// spinner in the lobby, then the joined announcements.
  void Spawn();
  /// One opponent's position and palette index; `angle` runs on in radians from call to call.
  void GetPos(glm::vec3& position, float& angle, int oCount, int& rIndex);
  void SetPossibleNamesList();
  void SetPossibleHails();
  /// One entry of each list, uniformly; an empty list gives a fallback written in the code. The
  /// name is one that no spinner in `taken` has (LobbyNames::Free), and still takes one draw.
  std::string GetRandomName(const std::vector<std::string>& taken = {});
  std::string GetRandomHail();
  void JoinedAnimation();
  Routine DisplayPlayersName(int id, float delay);
  void ChangePlayerColor(int index);

  // ---- fields -------------------------------------------------------------------------------

  /// Parent of the interchangeable background decorations; one child is shown at a time.
  Ref<Transform> environments;
  bool vibrateOn = false;
  bool useHaptic = false;
  bool playerIsBlocking = false;
  /// Match length in seconds in the modes that end on the clock (Crown, King of the Hill), and the
  /// HUD timer's start value in every mode.
  int gameTime = 60;
  GameMode gameMode = GameMode::BattleRoyale;
  GameState gameState = GameState::inMenu;
  /// Number of opponents; the settings set it to the tuned count.
  int playerCount = 0;
  /// One model per catalogue skin, in catalogue order, filled at Init.
  std::vector<SpinnerModel> spinnersPrefab;
  ObjectRef currentPlayer;
  /// The plus-one popup spinners show when they gain experience.
  Prefab plusOne;
  /// The camera rig that follows a spinner.
  Ref<FollowCamera> vCam;
  float defaultDistance = 0.0f;
  /// The count-down's view of the arena, which ends in the rig's; none keeps the menu's view.
  Ref<CountDownShot> countDownShot;
  /// Where the remains of broken spinners are collected.
  Ref<Transform> chunks;
  Prefab crownPrefab;
  ColorPalette palet;
  SpinnerMarketList* spinnerMarketList = nullptr;
  Prefab confetti;
  Ref<OffScreenIndicator> offScreenIndicator;
  /// Text of the names file, one name per line.
  std::string namesAsset;
  std::vector<std::string> possibleNames;
  std::string hailString;
  std::vector<std::string> possibleHails;
  /// Shadow distances of the menu and of a match, in metres.
  float menuShadowDistance = 20.0f;
  float matchShadowDistance = 106.0f;
  /// The player's reduced-effects setting: no shadows.
  bool reducedEffects = false;
  /// The current match has been recorded (EvaluateMatch ran since StartMatch).
  bool matchEvaluated = false;
  /// A match stands paused.
  bool paused = false;

  // ---- the match as the lower folders see it (GameManagerMatch.cpp) -------------------------

  GameState State() const override { return gameState; }
  GameMode Mode() const override { return gameMode; }
  GameObject* CrownGoal() const override;
  GameObject* HillTop() const override;
  GameObject* ArenaCentre() const override;
  Transform* Debris() const override { return chunks.Get(); }
  FollowCamera* FollowCam() const override { return vCam.Get(); }
  /// The match's rules decide (MatchRules).
  void SpinnerBroke(Spinner& broken) override;
  void BackInPlay() override { gameState = GameState::inGame; }
  void CrownTaken(const ObjectRef& crown) override { ChangeOffScreenTarget(crown); }
  void CrownDropped(const ObjectRef& king) override { ChangeOffScreenTarget(king); }

 protected:
  /// Publishes the registered controller as the match's state and events.
  void Awake() override;
  void OnDestroy() override;
  /// Reads the pause keys and interruptions while a match is in play.
  void Update() override;

 private:
  /// Places a new crown at the arena's crown position and tracks it with the off-screen arrow.
  void PlaceCrown();

  /// The arena-shrinking count-down's own value, which its tween moves.
  int shrinkCountDown_ = 0;
};

}  // namespace whirl
