// What the screen files share while BuildScreens runs: the builder, the screens whose widgets
// they set, what they hand back besides, and the widgets the authored tweens move.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "content/ui/Screens.h"
#include "content/ui/UiBuilder.h"

namespace whirl {

class CanvasGroup;
class Transform;
struct ScreenSet;

struct ScreenBuild {
  UiBuilder& ui;
  ScreenSet& screens;
  BuiltScreens& out;
  /// The root canvas's transform: every screen is a child of it, drawn in the order made.
  Transform& root;

  // Moved by the authored tweens (set by the screens that make them).
  Transform* rateUsCard = nullptr;
  Transform* reviveHeart = nullptr;
  Transform* levelUpBadge = nullptr;
  Transform* tournamentRewardCard = nullptr;
};

/// A popup as the screens make them: its own screen with a dim backdrop, and a centred card.
struct Popup {
  CanvasGroup* screen;
  /// The card's frame (the object that pops) and its inner fill, where the contents go.
  Transform* card;
  Transform* inner;
};

/// A popup called `name` with a card of `size` titled `title` (localized from `id`).
Popup MakePopup(UiBuilder& ui, Transform& root, std::string name, glm::vec2 size, const char* title,
                const char* id);

void BuildMenuScreen(ScreenBuild& build);
void BuildTuningPanel(ScreenBuild& build, Transform& menuScreen);
/// The menu's skin display, the store panel that slides over the menu and its skin popup.
void BuildStoreScreens(ScreenBuild& build, Transform& menuScreen);
void BuildPreGameScreen(ScreenBuild& build);
void BuildHud(ScreenBuild& build);
void BuildDefeatScreen(ScreenBuild& build);
void BuildEndGameScreen(ScreenBuild& build);
/// The tournament screen and the popups, each a screen of its own above the others.
void BuildPopups(ScreenBuild& build);
/// The tournament screen, under the popups; hands its parts over in BuiltScreens::tournament.
void BuildTournamentScreen(ScreenBuild& build);
/// The new-skin notification's banner, on a layer of its own over the popups and the settings.
void BuildNotification(ScreenBuild& build);
void BuildLoader(ScreenBuild& build);
/// The settings screen, a popup of its own over the menu.
void BuildSettingsScreen(ScreenBuild& build);

}  // namespace whirl
