// The rules of a match in each mode, in one place: what follows a spinner's break (the hill's
// list, the Crown come-back, the placing, the revive offer or the death screen), when a match
// ends and who wins it. The match controller and the revive offer call them.
#pragma once

#include <string>
#include <string_view>

#include "common/GameMode.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Routine.h"

namespace whirl {

class Spinner;

class MatchRules {
 public:
  /// `broken` has just broken apart in play. By mode: King of the Hill takes it off the hill and
  /// ends the player's match when it was the player, and the match when one spinner is left;
  /// Crown lets a King's crown fall (Crown::FallFrom) and brings it back (SpawnWithDelay); Battle
  /// Royale offers the player a revive, re-targets the chasers and ends the match when one
  /// spinner is left. Every mode gives it its placing and moves it from the players in play to
  /// the remains.
  static void SpinnerBroke(Spinner& broken);
  /// Crown and King of the Hill end when the match's clock runs out; Battle Royale has no clock.
  static bool EndsWhenTheClockRunsOut(GameMode mode);
  /// Crown: the King; King of the Hill, and Crown while the crown lies free: the most experience
  /// in play, ties to the earliest registered; Battle Royale: the first spinner in play.
  static Spinner* PickWinner(GameMode mode);

  /// Crown: brings a broken spinner back, the player after the come-back count-down, a computer
  /// spinner after 1 s. Runs on the broken spinner.
  static Routine SpawnWithDelay(Ref<Spinner> s);
  /// The player's come-back in Crown mode.
  static void OnSpawnPlayer();

  /// The player is out of a Battle Royale: the revive offer when the tuning and the match allow
  /// one, else the death screen.
  static void CheckRevive(const std::string& sentName, int placing);
  /// Records the lost match and opens the death screen.
  static void PlayerDies(std::string_view killer, int placing);
  /// The revive offer ran out or was refused: the match is lost.
  static void ReviveLost(std::string_view killer, int rank);
  /// The revive was taken: the player's spinner comes back as it was, its size and experience,
  /// then the push and play. Runs on the screens that offered it.
  static Routine RespawnRevived();
};

}  // namespace whirl
