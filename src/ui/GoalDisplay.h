// The HUD's line on what the match is played for: the King in Crown, the hill's leader with its
// points and the player's own points in King of the Hill, the spinners left in Battle Royale. It
// reads the match every frame and writes a text only when what it shows has changed, so that
// steady play allocates nothing.
#pragma once

#include <string>

#include "common/GameMode.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Spinner;
struct HudWidgets;

class GoalDisplay {
 public:
  explicit GoalDisplay(HudWidgets& widgets) : widgets_(widgets) {}

  /// A match of `mode` opens: its displays show, the others hide, and each is written afresh in
  /// the language of the moment.
  void Open(GameMode mode);
  /// Follows the match; every frame while the HUD shows.
  void Update();
  /// The King bar reads "no King yet" and forgets whom it showed.
  void ShowNoKing();

 private:
  void FollowCrown();
  void FollowHill();
  void FollowSurvivors();
  void ShowLeader(Spinner* leader, int points);

  HudWidgets& widgets_;
  GameMode mode_ = GameMode::BattleRoyale;
  /// The King (Crown) or the hill's leader (King of the Hill) shown, and the leader's points.
  Ref<Spinner> shown_;
  int shownPoints_ = -1;
  int playerPoints_ = -1;
  int spinnersLeft_ = -1;
  /// Where the numbers' texts are made before they are shown.
  std::string scratch_;
};

}  // namespace whirl
