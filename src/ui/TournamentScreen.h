// The tournament screen as the menu opens it, its play button, the Final's bonus and the second
// chance. Each handler checks the record's state first, so that a control pressed when it should
// not be showing grants nothing.
#pragma once

#include <vector>

#include "platform/scene/ObjectRef.h"

namespace whirl {

class Button;
class CanvasGroup;
class MenuManager;

/// The tournament screen's widgets that the menu switches, set with the scene; a missing one is
/// skipped. (The rounds, the countdowns and the foot buttons are the TournamentManager's.)
struct TournamentWidgets {
  Ref<CanvasGroup> tournamentCanvas;
  /// The menu's button that opens the screen, and the screen's close cross.
  Ref<Button> tournamentEnter;
  Ref<Button> tournamentClose;
  /// The foot's buttons (play, collect, second chance), of which the state shows one: the keys'
  /// focus starts on it.
  std::vector<Ref<Button>> footButtons;
};

class TournamentScreen {
 public:
  explicit TournamentScreen(MenuManager& menu) : menu_(menu) {}

  void OpenTournamentCanvas();
  void CloseTournamentCanvas();
  /// Plays the current round as an ordinary match, marked as a tournament match.
  void OnTournamentPlayButtonPressed();
  void OnTournamentCollectButtonPressed();
  void OnTournamentPopUpOkButtonPressed();
  void OnTournamentNoAdsRewardButton();
  /// Escape: closes the screen unless its reward popup is up; false when it did not.
  bool Back();

  TournamentWidgets widgets;

 private:
  MenuManager& menu_;
};

}  // namespace whirl
