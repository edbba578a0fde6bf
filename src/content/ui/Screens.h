// The game's screens as the scene supplies them: one root canvas with every screen under it (the
// loader, the menu, the pre-game, match, defeat and end screens, the popups), each with its own
// canvas group, handed to the MenuManager. Every object has a fixed name, so tests and scripts can
// press a button with UiEvents::Press(name).
#pragma once

#include <vector>

#include "content/ui/TournamentScreenParts.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Button;
class GameObject;
class MenuManager;
class RectTransform;
class Scene;
class StaticLocalizedText;
class Text;
class UiImage;

/// What the screens hold beyond the MenuManager's references: the controls whose click handlers
/// the game wires, and the few widgets of later features. None of them is wired here.
struct ScreenButtons {
  // Results.
  /// "ContinueButton" of the end screen and of the defeat screen (one shows at a time).
  Button* continueEndGame = nullptr;
  Button* continueDefeat = nullptr;
  /// "RewardButton": the buttons of MenuManager::endGameRewarded and playerDiesRewarded.
  Button* endGameReward = nullptr;
  Button* defeatReward = nullptr;

  // Main menu (the play button is MenuManager::playButton).
  Button* leftArrow = nullptr;
  Button* rightArrow = nullptr;
  /// The same as MenuManager::colorPaletButton.
  Button* colour = nullptr;
  Button* vibrate = nullptr;
  /// The menu's header band, for the tall-screen scaler.
  RectTransform* menuHeader = nullptr;

  /// The widgets the TournamentManager refreshes.
  TournamentScreenParts tournament;

  /// The root canvas's object.
  GameObject* root = nullptr;
  /// Every text that never changes while the game runs, for LocalizationManager::dynamics.
  std::vector<Ref<StaticLocalizedText>> localizedTexts;
};

/// Builds the screens into `scene` and sets every screen reference of `menu`: canvases, texts,
/// images, objects, buttons and the reward colours (its buttons join the press-animation list).
/// Every screen and popup starts inactive at opacity 0, except the loader. When the scene has a
/// SpriteLibrary the screens' own sprites are added to it; when it has a TweenSystem the authored
/// tweens ("rage_mode", "rate_us_pop", "revive_heart", "level_up", "tournament_reward_pop") are
/// made, paused.
ScreenButtons BuildScreens(Scene& scene, MenuManager& menu);

}  // namespace whirl
