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

BuiltScreens BuildScreens(Scene& scene, MenuManager& menu) {
  if (SpriteLibrary* sprites = scene.GetSystem<SpriteLibrary>()) AddScreenSprites(*sprites);

  BuiltScreens out;
  GameObject& root = scene.CreateObject("ScreensCanvas");
  UiBuilder::ScreenCanvas(root);
  root.AddComponent<RectTransform>().Stretch();
  out.root = &root;

  ScreenSet& screens = menu.Screens();
  // The lists below are the screens' own; `buttons` may hold others' already, so it only grows.
  HudWidgets& hud = screens.hud.widgets;
  StoreWidgets& store = screens.store.widgets;
  hud.endGameCoinEarnedTexts.clear();
  hud.endGameRewardedMultiplierText.clear();
  hud.rewardedButtonMainImages.clear();
  hud.rewardedButtonShadowImages.clear();
  store.store2CoinText.clear();
  store.store2CoinButtons.clear();
  store.store2Try.clear();
  screens.tournament.widgets.footButtons.clear();
  // The multiplier badge's colours: x2 (and any other), x5, x3.
  hud.rewardedButtonColors = {screen_style::badgeRed, {0.62f, 0.3f, 1.0f, 1.0f}, {0.1f, 0.72f, 0.95f, 1.0f}};
  hud.rageOnColor = {1.0f, 0.35f, 0.1f, 1.0f};
  hud.rageOffColor = {1.0f, 1.0f, 1.0f, 1.0f};

  UiBuilder ui(scene, out.localizedTexts, screens.mainMenu.widgets.buttons);
  ScreenBuild build{ui, screens, out, root.transform()};
  // Drawing order is making order: the menu at the bottom, then the match, the results, the
  // popups, the new-skin banner, and the loader over everything while the game boots.
  BuildMenuScreen(build);
  BuildPreGameScreen(build);
  BuildHud(build);
  BuildDefeatScreen(build);
  BuildEndGameScreen(build);
  BuildPopups(build);
  BuildSettingsScreen(build);
  BuildNotification(build);
  BuildLoader(build);
  if (TweenSystem* tweens = scene.GetSystem<TweenSystem>()) AuthorScreenTweens(*tweens, build);

  const PopupWidgets& popups = screens.popups.widgets;
  for (const Ref<CanvasGroup>& screen :
       {screens.mainMenu.widgets.menuCanvas, screens.mainMenu.widgets.preGameCanvas, hud.inGameCanvas,
        hud.playerDiesInstantCanvas, hud.endGameCanvas, screens.tournament.widgets.tournamentCanvas,
        popups.levelUpHolder, popups.dailyBonusBackground, screens.revive.widgets.reviveCanvas,
        popups.rateUsCanvas, popups.tournamentRewardPopUp, popups.pauseCanvas,
        screens.settings.widgets.settingsCanvas})
    Hide(screen.Get());
  screens.mainMenu.widgets.loaderCanvas->alpha = 1.0f;
  return out;
}

}  // namespace whirl
