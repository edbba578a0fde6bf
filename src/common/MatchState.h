// The match as the folders below the match controller read it: its mode and state, and the scene
// nodes the controller keeps for every spinner. The controller publishes itself in `current`; a
// scene without one (a test's bare scene) is never in play and plays Battle Royale.
#pragma once

#include "common/GameMode.h"

namespace whirl {

class FollowCamera;
class GameObject;
class Transform;

class MatchState {
 public:
  static inline const MatchState* current = nullptr;

  /// A match stands in play: what contacts, steering and the players registry wait for.
  static bool InPlay() { return current && current->State() == GameState::inGame; }
  static GameMode CurrentMode() { return current ? current->Mode() : GameMode::BattleRoyale; }

  virtual GameState State() const = 0;
  virtual GameMode Mode() const = 0;
  /// Crown's goal for a computer spinner that joins: the King's body, or the crown while it has
  /// no King; null without a crown.
  virtual GameObject* CrownGoal() const = 0;
  /// The hill's summit, or null.
  virtual GameObject* HillTop() const = 0;
  /// The arena's centre, where the crown starts; or null.
  virtual GameObject* ArenaCentre() const = 0;
  /// Where the pieces of broken spinners are collected, or null.
  virtual Transform* Debris() const = 0;
  /// The camera rig that follows the player's spinner, or null.
  virtual FollowCamera* FollowCam() const = 0;

 protected:
  ~MatchState() = default;
};

}  // namespace whirl
