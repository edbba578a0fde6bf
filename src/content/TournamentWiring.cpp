/*
 * Hands the tournament screen's controls and colours to the tournament, then gives three of the
 * buttons click actions that go through the menu and not straight to the tournament. The
 * tournament keeps what it was handed in its own fields, so this wiring has to run before it can
 * show anything on this screen.
 */
#include "content/TournamentWiring.h"

#include "content/ScreenWiring.h"
#include "content/ui/TournamentScreenParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

void WireTournamentScreen(const TournamentScreenParts& parts, MenuManager& menu,
                          TournamentManager& tournament) {
  TournamentManager& t = tournament;
  t.tournamentEnterButton = parts.enter;
  t.tournamentPlayButton = parts.play;
  t.tournamentCollectBonusButton = parts.collectBonus;
  t.tournamentNoAdsRewardButton = parts.secondChance;
  t.buttonText = parts.roundName;
  t.tournamentCountDownText = parts.menuCountDown;
  t.tournamentCanvasTimerText = parts.timer;
  t.statusText = parts.menuStatus;
  t.tournamentCanvasStatusText = parts.status;
  t.tournamentRewardText = parts.reward;
  t.trophyShine = parts.trophyShine;
  // Assigning replaces the whole list, so wiring a second time leaves no cells from an earlier
  // screen behind.
  t.roundCells.assign(parts.roundCells.begin(), parts.roundCells.end());
  t.currentIndicators = parts.currentIndicators;
  t.currentColor = parts.currentColor;
  t.championColor = parts.championColor;
  t.defaultColor = parts.defaultColor;

  // The click actions hold this pointer after the function has returned, so the menu must exist
  // for as long as the buttons can be pressed.
  MenuManager* m = &menu;
  // The match starts from the menu's state: the screen makes way for it, and the menu opens it
  // again when the tournament match comes back.
  OnClick(parts.play, [m] {
    m->CloseTournamentCanvas();
    m->OnTournamentPlayButtonPressed();
  });
  OnClick(parts.collectBonus, [m] { m->OnTournamentCollectButtonPressed(); });
  OnClick(parts.secondChance, [m] { m->OnTournamentNoAdsRewardButton(); });
}

}  // namespace whirl
