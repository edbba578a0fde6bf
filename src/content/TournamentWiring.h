// Binds the tournament screen's controls to the tournament and the menu.
#pragma once

namespace whirl {

class MenuManager;
class TournamentManager;
struct TournamentScreenParts;

void WireTournamentScreen(const TournamentScreenParts& parts, MenuManager& menu,
                          TournamentManager& tournament);

}  // namespace whirl
