// The registry of the spinners of the current match: it drives the player's touch reading each
// frame and every spinner's physics step while the match is in play, starts and stops them all
// together, hands out AI targets and keeps the remains of broken spinners until the next reset.
#pragma once

#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Prefab.h"

namespace whirl {

class Spinner;

class PlayersManager : public Singleton<PlayersManager>, public IManager {
 public:
  /// Nothing to start: the lists fill as the spinners are spawned.
  void Init() override {}

  /// PlaySpinner on every spinner in play.
  void PlayAllPlayers();
  /// StopSpinner on every spinner in play.
  void StopAllPlayers();
  /// Every computer spinner in play picks a target.
  void PickATargetAll();
  /// Every spinner in play whose target is exactly `target` picks a new one.
  void SendPickATargetMessage(const ObjectRef& target);
  /// Destroys every spinner and every broken spinner, empties both lists and forgets the player.
  void Reset();

  /// The Spinner on an entry, or nullptr when the object is gone or carries none.
  static Spinner* SpinnerOf(const ObjectRef& object);

  /// Effect templates of rage mode (set with the scene).
  Prefab rageNuke;
  Prefab rageFireTrail;
  /// The player's spinner; empty when none exists.
  ObjectRef currentPlayer;
  /// The spinners still in play, in the order they were registered.
  std::vector<ObjectRef> players;
  /// Spinners broken in this match, kept until the next reset.
  std::vector<ObjectRef> spinnerChunks;

 protected:
  /// While the match is in play: the player's touch reading.
  void Update() override;
  /// While the match is in play: every spinner's physics step, in list order.
  void FixedUpdate() override;
};

}  // namespace whirl
