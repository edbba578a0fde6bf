// The screens of the user interface, one component each, as the MenuManager holds them: every
// screen owns its widgets and its own state, and reaches the others through the MenuManager.
#pragma once

#include "ui/HudScreen.h"
#include "ui/MenuScreen.h"
#include "ui/PopupScreen.h"
#include "ui/ReviveScreen.h"
#include "ui/SettingsScreen.h"
#include "ui/StoreScreen.h"
#include "ui/TournamentScreen.h"
#include "ui/TuningPanel.h"

namespace whirl {

struct ScreenSet {
  explicit ScreenSet(MenuManager& menu)
      : hud(menu),
        mainMenu(menu),
        popups(menu),
        revive(menu),
        tournament(menu),
        store(menu),
        settings(menu) {}

  HudScreen hud;
  MenuScreen mainMenu;
  PopupScreen popups;
  ReviveScreen revive;
  TournamentScreen tournament;
  StoreScreen store;
  SettingsScreen settings;
  TuningPanel tuning;
};

}  // namespace whirl
