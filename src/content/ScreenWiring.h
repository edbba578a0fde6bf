// Binds the screens' controls to the game's handlers, as an editor's click lists would.
#pragma once

namespace whirl {

class GameManager;
class LocalizationManager;
class MenuManager;
struct ScreenButtons;

void WireScreenButtons(const ScreenButtons& buttons, MenuManager& menu, GameManager& game,
                       LocalizationManager& localization);

}  // namespace whirl
