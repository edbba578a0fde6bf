// The game's screens as the scene supplies them: one root canvas with every screen under it (the
// loader, the menu, the pre-game, match, defeat and end screens, the popups), each with its own
// canvas group, handed to the MenuManager's screens. Every object has a fixed name, so tests and
// scripts can press a button with UiEvents::Press(name).
#pragma once

#include <vector>

#include "content/ui/TournamentScreenParts.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class GameObject;
class MenuManager;
class RectTransform;
class Scene;
class StaticLocalizedText;

/// What the screens hold beyond the widgets of the MenuManager's screens: the tournament's parts,
/// the menu's header band and the texts that never change. None of them is wired here.
struct BuiltScreens {
  /// The widgets the TournamentManager refreshes.
  TournamentScreenParts tournament;
  /// The menu's header band, for the tall-screen scaler.
  RectTransform* menuHeader = nullptr;
  /// The root canvas's object.
  GameObject* root = nullptr;
  /// Every text that never changes while the game runs, for LocalizationManager::dynamics.
  std::vector<Ref<StaticLocalizedText>> localizedTexts;
};

/// Builds the screens into `scene` and fills the widgets of each of `menu`'s screens: canvases,
/// texts, images, objects, buttons and the reward colours (every button joins the menu's
/// press-animation list). Every screen and popup starts inactive at opacity 0, except the loader.
/// When the scene has a SpriteLibrary the screens' own sprites are added to it; when it has a
/// TweenSystem the authored tweens ("rage_mode", "rate_us_pop", "revive_heart", "level_up",
/// "tournament_reward_pop") are made, paused.
BuiltScreens BuildScreens(Scene& scene, MenuManager& menu);

}  // namespace whirl
