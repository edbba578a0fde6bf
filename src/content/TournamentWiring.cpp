#include "content/TournamentWiring.h"

#include "content/ui/TournamentScreenParts.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

void WireTournamentScreen(const TournamentScreenParts& /*parts*/, MenuManager& /*menu*/,
                          TournamentManager& /*tournament*/) {}

}  // namespace whirl
