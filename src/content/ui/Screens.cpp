#include "content/ui/Screens.h"

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenSprites.h"
#include "content/ui/ScreenStyle.h"
#include "content/ui/ScreenTweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

void Hide(CanvasGroup* screen) {
  screen->alpha = 0.0f;
  screen->gameObject().SetActive(false);
}

}  // namespace

ScreenButtons BuildScreens(Scene& scene, MenuManager& menu) {
  if (SpriteLibrary* sprites = scene.GetSystem<SpriteLibrary>()) AddScreenSprites(*sprites);

  ScreenButtons out;
  GameObject& root = scene.CreateObject("ScreensCanvas");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>().Stretch();
  out.root = &root;

  // The lists below are the screens' own; `buttons` may hold others' already, so it only grows.
  menu.endGameCoinEarnedTexts.clear();
  menu.endGameRewardedMultiplierText.clear();
  menu.rewardedButtonMainImages.clear();
  menu.rewardedButtonShadowImages.clear();
  StoreWidgets& store = menu.Screens().store.widgets;
  store.store2CoinText.clear();
  store.store2CoinButtons.clear();
  store.store2Try.clear();
  // The multiplier badge's colours: x2 (and any other), x5, x3.
  menu.rewardedButtonColors = {screen_style::badgeRed, {0.62f, 0.3f, 1.0f, 1.0f}, {0.1f, 0.72f, 0.95f, 1.0f}};
  menu.rageOnColor = {1.0f, 0.35f, 0.1f, 1.0f};
  menu.rageOffColor = {1.0f, 1.0f, 1.0f, 1.0f};

  UiBuilder ui(scene, out.localizedTexts, menu.buttons);
  ScreenBuild build{ui, menu, menu.Screens(), out, root.transform()};
  // Drawing order is making order: the menu at the bottom, then the match, the results, the
  // popups, and the loader over everything while the game boots.
  BuildMenuScreen(build);
  BuildPreGameScreen(build);
  BuildHud(build);
  BuildDefeatScreen(build);
  BuildEndGameScreen(build);
  BuildPopups(build);
  BuildSettingsScreen(build);
  BuildLoader(build);
  if (TweenSystem* tweens = scene.GetSystem<TweenSystem>()) AuthorScreenTweens(*tweens, build);

  const ScreenSet& screens = menu.Screens();
  const PopupWidgets& popups = screens.popups.widgets;
  for (CanvasGroup* screen :
       {menu.menuCanvas, menu.preGameCanvas, menu.inGameCanvas, menu.playerDiesInstantCanvas,
        menu.endGameCanvas, screens.tournament.widgets.tournamentCanvas, popups.levelUpHolder,
        popups.dailyBonusBackground, screens.revive.widgets.reviveCanvas, popups.rateUsCanvas,
        popups.tournamentRewardPopUp, popups.pauseCanvas, screens.settings.widgets.settingsCanvas})
    Hide(screen);
  menu.loaderCanvas->alpha = 1.0f;
  return out;
}

}  // namespace whirl
