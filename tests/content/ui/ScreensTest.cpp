#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "localization/LocalizedTextTarget.h"
#include "localization/StaticLocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

bool Below(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* t = object ? object->transform().parent() : nullptr; t; t = t->parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

template <class T>
bool AllSet(const std::vector<T*>& list) {
  if (list.empty()) return false;
  for (const T* entry : list)
    if (!entry) return false;
  return true;
}

#define SET(field) \
  std::pair<const char*, bool> { #field, ui.menu.field != nullptr }
#define OUT(field) \
  std::pair<const char*, bool> { #field, ui.out.field != nullptr }
#define REVIVE(field) \
  std::pair<const char*, bool> { #field, ui.revive.field != nullptr }
#define TOURNAMENT(field) \
  std::pair<const char*, bool> { #field, ui.tournament.field != nullptr }
#define TUNING(field) \
  std::pair<const char*, bool> { #field, ui.tuning.field != nullptr }
#define SETTINGS(field) \
  std::pair<const char*, bool> { #field, ui.settings.field != nullptr }

TEST(Screens, EveryReferenceTheMenuManagerHoldsIsSet) {
  ScreensFixture ui;
  const std::vector<std::pair<const char*, bool>> fields = {
      SET(inGameCanvas),
      SET(preGameCanvas),
      SET(endGameCanvas),
      SET(playerDiesInstantCanvas),
      SET(menuCanvas),
      SET(loaderCanvas),
      SET(loader),
      SET(countDownText),
      SET(inGameTimerText),
      SET(killCountText),
      SET(endKillText),
      SET(playerDiesInstantEndKillText),
      SET(kingText),
      SET(crownCountText),
      SET(coinCountText),
      SET(joinedText),
      SET(arenaShrinkingText),
      SET(playerDiesInstantHeader),
      SET(playerDiesInstantRankText),
      SET(endGameHeader),
      SET(playerLevelText),
      SET(endGameIcon),
      SET(rankFiller),
      SET(rageInside),
      SET(rageFiller),
      SET(endGameRewarded),
      SET(playerDiesRewarded),
      SET(timerObject),
      SET(kingDisplayerObject),
      SET(arenaShrinkingDisplay),
      SET(rageDisplay),
      SET(joyHolder),
      SET(joyMid),
      SET(displayField),
      SET(totalWinCountText),
      SET(tipObject),
      SET(lightBulp),
      SET(vibrateButtonImage),
      SET(playButton),
      SET(playButtonTextObject),
      SET(playButtonLockImageObject),
      SET(colorPaletButton),
      SET(colorPaletImage),
      SET(rateUsCanvas),
      SET(notificationPanel),
      SET(notificationImage),
      SET(levelUpHolder),
      SET(dailyBonusBackground),
      SET(tournamentRewardPopUp),
      SET(store2NotifyBubble),
      SET(notifyBubble),
      SET(tournamentRewardCoinText),
      {"buttons", AllSet(ui.menu.buttons)},
      {"endGameCoinEarnedTexts", AllSet(ui.menu.endGameCoinEarnedTexts)},
      {"endGameRewardedMultiplierText", AllSet(ui.menu.endGameRewardedMultiplierText)},
      {"rewardedButtonMainImages", AllSet(ui.menu.rewardedButtonMainImages)},
      {"rewardedButtonShadowImages", AllSet(ui.menu.rewardedButtonShadowImages)},
      {"rewardedButtonColors has three", ui.menu.rewardedButtonColors.size() >= 3},
      OUT(continueEndGame),
      OUT(continueDefeat),
      OUT(endGameReward),
      OUT(defeatReward),
      OUT(store),
      OUT(leftArrow),
      OUT(rightArrow),
      OUT(colour),
      OUT(vibrate),
      OUT(notification),
      OUT(menuHeader),
      OUT(rateUsRate),
      OUT(rateUsClose),
      OUT(levelUpClose),
      OUT(levelUpText),
      OUT(dailyBonusPopUp),
      OUT(dailyBonusCollect),
      OUT(tournamentRewardOk),
      OUT(root),
      REVIVE(reviveCanvas),
      REVIVE(reviveWatchLater),
      REVIVE(reviveNoAds),
      REVIVE(reviveClose),
      REVIVE(reviveFiller),
      TOURNAMENT(tournamentCanvas),
      TOURNAMENT(tournamentEnter),
      TOURNAMENT(tournamentClose),
      TUNING(qozSettingsPanel),
      TUNING(qozToggle),
      TUNING(qozOpponentInput),
      TUNING(qozDefaultInput),
      TUNING(qozAggressiveInput),
      TUNING(qozAggresive2Input),
      TUNING(qozjCenterInput),
      SETTINGS(settingsCanvas),
      SETTINGS(settingsFullscreenText),
      SETTINGS(settingsVibrationText),
      SETTINGS(settingsSensitivityText),
      SETTINGS(settingsDeadZoneText),
      SETTINGS(settingsLanguageText),
      SETTINGS(settingsEffectsText),
      SETTINGS(settingsOpen),
      SETTINGS(settingsClose),
      SETTINGS(settingsFullscreen),
      SETTINGS(settingsVibration),
      SETTINGS(settingsSensitivityDown),
      SETTINGS(settingsSensitivityUp),
      SETTINGS(settingsDeadZoneDown),
      SETTINGS(settingsDeadZoneUp),
      SETTINGS(settingsLanguagePrevious),
      SETTINGS(settingsLanguageNext),
      SETTINGS(settingsEffects),
  };
  for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
  // The badge colours must tell the multipliers apart.
  ASSERT_GE(ui.menu.rewardedButtonColors.size(), 3u);
  EXPECT_NE(ui.menu.rewardedButtonColors[0], ui.menu.rewardedButtonColors[1]);
  EXPECT_NE(ui.menu.rewardedButtonColors[1], ui.menu.rewardedButtonColors[2]);
}

#undef SET
#undef OUT
#undef REVIVE
#undef TOURNAMENT
#undef TUNING
#undef SETTINGS

TEST(Screens, EveryScreenStartsClosedButTheLoaderWhichDrawsOverThemAll) {
  ScreensFixture ui;
  MenuManager& m = ui.menu;
  for (CanvasGroup* screen :
       {m.menuCanvas, m.preGameCanvas, m.inGameCanvas, m.playerDiesInstantCanvas, m.endGameCanvas,
        ui.tournament.tournamentCanvas, m.levelUpHolder, m.dailyBonusBackground, ui.revive.reviveCanvas,
        m.rateUsCanvas, m.tournamentRewardPopUp}) {
    EXPECT_FALSE(screen->gameObject().activeSelf()) << screen->gameObject().name;
    EXPECT_EQ(screen->alpha, 0.0f) << screen->gameObject().name;
  }
  for (GameObject* panel : {m.notificationPanel, ui.tuning.qozSettingsPanel, m.joyHolder,
                            m.arenaShrinkingDisplay, m.playButtonLockImageObject, m.notifyBubble,
                            m.store2NotifyBubble, &ui.revive.reviveNoAds->gameObject()})
    EXPECT_FALSE(panel->activeSelf()) << panel->name;
  EXPECT_TRUE(m.playButtonTextObject->activeSelf());
  EXPECT_TRUE(m.loader->activeInHierarchy());
  EXPECT_EQ(m.loaderCanvas->alpha, 1.0f);
  EXPECT_EQ(&m.loaderCanvas->gameObject(), m.loader);
  EXPECT_EQ(ui.out.root->transform().children().back(), &m.loader->transform());
}

TEST(Screens, TheWidgetsSitWhereTheManagerLooksAroundThem) {
  ScreensFixture ui;
  MenuManager& m = ui.menu;
  // The King's change shakes the name's parent, which must not be the whole display.
  GameObject* kingHolder = &m.kingText->transform().parent()->gameObject();
  EXPECT_NE(kingHolder, m.kingDisplayerObject);
  EXPECT_TRUE(Below(kingHolder, m.kingDisplayerObject));
  // The pre-game tip's text is its first child.
  ASSERT_FALSE(m.tipObject->transform().children().empty());
  EXPECT_NE(m.tipObject->transform().children().front()->gameObject().GetComponent<Text>(), nullptr);
  // The dimmed look takes the colour of the image two levels above the icon: the button's face.
  for (const auto& [icon, button] :
       {std::pair{m.colorPaletImage, m.colorPaletButton}, std::pair{m.vibrateButtonImage, ui.out.vibrate}}) {
    const Transform* two = icon->transform().parent()->parent();
    const UiImage* face = two->gameObject().GetComponent<UiImage>();
    ASSERT_NE(face, nullptr) << icon->gameObject().name;
    EXPECT_EQ(button->targetGraphic, face);
    EXPECT_NE(face->color, glm::vec4(1.0f)) << "a dimmed icon would not show against a white face";
  }
  EXPECT_TRUE(Below(m.playButtonTextObject, &m.playButton->gameObject()));
  EXPECT_TRUE(Below(m.playButtonLockImageObject, &m.playButton->gameObject()));
  // One badge (a disc, its shadow and the multiplier) on each reward button.
  ASSERT_EQ(m.rewardedButtonMainImages.size(), 2u);
  ASSERT_EQ(m.rewardedButtonShadowImages.size(), 2u);
  ASSERT_EQ(m.endGameRewardedMultiplierText.size(), 2u);
  for (GameObject* reward : {m.endGameRewarded, m.playerDiesRewarded}) {
    int found = 0;
    for (std::size_t i = 0; i < 2; ++i)
      found += Below(&m.rewardedButtonMainImages[i]->gameObject(), reward) &&
               Below(&m.rewardedButtonShadowImages[i]->gameObject(), reward) &&
               Below(&m.endGameRewardedMultiplierText[i]->gameObject(), reward);
    EXPECT_EQ(found, 1) << reward->name;
  }
  EXPECT_EQ(m.displayField->characterLimit, 16u);
}

TEST(Screens, EveryStaticTextTakesItsTableText) {
  ScreensFixture ui;
  ASSERT_FALSE(ui.out.localizedTexts.empty());
  for (const Ref<StaticLocalizedText>& ref : ui.out.localizedTexts) {
    StaticLocalizedText* localized = ref.Get();
    ASSERT_NE(localized, nullptr);
    EXPECT_FALSE(localized->localized_id.empty());
    localized->Init();  // no table here: it finds its target and leaves the text
    ASSERT_NE(localized->localized_text, nullptr) << localized->gameObject().name;
    localized->localized_text->ShowLocalizedText("<color=red>Spiel</color>");
    EXPECT_EQ(localized->GetComponent<Text>()->text, "<color=red>Spiel</color>");
  }
}

// Each screen shown alone: its buttons are found by their fixed names and a tap at the middle of
// each reaches it, so nothing drawn later covers it.
TEST(Screens, EachShownScreensButtonsArePressedByNameAndByTap) {
  ScreensFixture ui;
  MenuManager& m = ui.menu;
  ScreenButtons& b = ui.out;
  struct Case {
    CanvasGroup* screen;
    const char* name;
    Button* button;
  };
  const Case cases[] = {
      {m.menuCanvas, "PlayButton", m.playButton},
      {m.menuCanvas, "LeftArrowButton", b.leftArrow},
      {m.menuCanvas, "RightArrowButton", b.rightArrow},
      {m.menuCanvas, "ColorButton", b.colour},
      {m.menuCanvas, "VibrateButton", b.vibrate},
      {m.menuCanvas, "TournamentButton", ui.tournament.tournamentEnter},
      {m.menuCanvas, "StoreButton", b.store},
      {m.menuCanvas, "QozToggleButton", ui.tuning.qozToggle},
      {m.playerDiesInstantCanvas, "ContinueButton", b.continueDefeat},
      {m.playerDiesInstantCanvas, "RewardButton", b.defeatReward},
      {m.endGameCanvas, "ContinueButton", b.continueEndGame},
      {m.endGameCanvas, "RewardButton", b.endGameReward},
      {ui.tournament.tournamentCanvas, "TournamentCloseButton", ui.tournament.tournamentClose},
      {m.levelUpHolder, "LevelUpOkButton", b.levelUpClose},
      {m.dailyBonusBackground, "DailyBonusCollectButton", b.dailyBonusCollect},
      {ui.revive.reviveCanvas, "ReviveButton", ui.revive.reviveWatchLater},
      {ui.revive.reviveCanvas, "ReviveCloseButton", ui.revive.reviveClose},
      {m.rateUsCanvas, "RateUsRateButton", b.rateUsRate},
      {m.rateUsCanvas, "RateUsLaterButton", b.rateUsClose},
      {m.tournamentRewardPopUp, "TournamentRewardOkButton", b.tournamentRewardOk},
  };
  for (const Case& c : cases) {
    for (CanvasGroup* other : {m.menuCanvas, m.playerDiesInstantCanvas, m.endGameCanvas,
                               ui.tournament.tournamentCanvas, m.levelUpHolder, m.dailyBonusBackground,
                               ui.revive.reviveCanvas, m.rateUsCanvas, m.tournamentRewardPopUp}) {
      other->alpha = 0.0f;
      other->gameObject().SetActive(false);
    }
    ui.Open(c.screen);
    // The daily bonus card waits below the screen until the popup slides it up.
    if (c.screen == m.dailyBonusBackground) b.dailyBonusPopUp->transform().SetLocalPosition(glm::vec3(0.0f));
    ui.Frame();
    EXPECT_EQ(ui.events.FindButton(c.name), c.button) << c.name;
    int clicks = 0;
    c.button->onClick.AddListener([&clicks] { ++clicks; });
    ui.Tap(c.button->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_EQ(clicks, 1) << c.name << " on " << c.screen->gameObject().name;
    c.button->onClick.RemoveAllListeners();
  }
}

// On a phone's screen, a tall one and a tablet's: the menu's buttons stay whole on screen, and
// nothing of the menu lies over the stage in the lower middle where the spinner shows.
TEST(Screens, TheMenuKeepsItsButtonsOnScreenAndTheStageClear) {
  for (const glm::vec2 screen :
       {glm::vec2(1080, 1920), glm::vec2(1080, 2400), glm::vec2(1536, 2048), glm::vec2(540, 960)}) {
    ScreensFixture ui(screen);
    ui.Open(ui.menu.menuCanvas);
    ui.Frame();
    const UiRect whole{{0.0f, 0.0f}, screen};
    for (Button* button : {ui.menu.playButton, ui.out.leftArrow, ui.out.rightArrow, ui.out.colour,
                           ui.out.vibrate, ui.tournament.tournamentEnter, ui.out.store}) {
      const UiRect rect = button->GetComponent<RectTransform>()->screenRect();
      const std::string where = button->gameObject().name + " at " + std::to_string(int(screen.x)) + "x" +
                                std::to_string(int(screen.y));
      EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << where;
      const Graphic* hit = ui.events.Raycast(rect.center());
      EXPECT_EQ(hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr, button)
          << where << " is covered";
    }
    const UiRect stage{screen * glm::vec2(0.28f, 0.26f), screen * glm::vec2(0.72f, 0.6f)};
    std::vector<Graphic*> drawn;
    ui.menu.menuCanvas->gameObject().GetComponentsInChildren<Graphic>(drawn);
    for (Graphic* graphic : drawn) {
      if (const Text* text = dynamic_cast<const Text*>(graphic); text && text->text.empty()) continue;
      const UiRect overlap = graphic->screenRect().Intersect(stage);
      EXPECT_FALSE(overlap.max.x > overlap.min.x && overlap.max.y > overlap.min.y)
          << graphic->gameObject().name << " covers the stage at " << screen.x << "x" << screen.y;
    }
  }
}

TEST(Screens, TheAuthoredTweensWaitPausedUntilTheGameAsks) {
  ScreensFixture ui;
  const auto scaleOf = [&](const char* name) {
    const GameObject* target = ui.scene.Find(name);
    if (!target) ADD_FAILURE() << "no " << name;
    return target ? target->transform().localScale().x : 0.0f;
  };
  const char* pulses[][2] = {{"rage_mode", "RageDisplay"}, {"revive_heart", "ReviveHeart"}};
  const char* pops[][2] = {{"rate_us_pop", "RateUsCard"},
                           {"level_up", "LevelUpBadge"},
                           {"tournament_reward_pop", "TournamentRewardCard"}};
  ui.scene.Advance(1.0);
  for (const auto& [id, target] : pulses) {
    EXPECT_TRUE(ui.tweens.IsTweening(id)) << id;
    EXPECT_EQ(scaleOf(target), 1.0f) << id << " moved while paused";
  }
  for (const auto& [id, target] : pops) {
    EXPECT_TRUE(ui.tweens.IsTweening(id)) << id;
    EXPECT_EQ(scaleOf(target), 1.0f) << id << " moved while paused";
  }

  for (const auto& [id, target] : pulses) {
    ui.tweens.Play(id);
    ui.scene.Advance(0.3);
    EXPECT_GT(scaleOf(target), 1.1f) << id;
    ui.tweens.Pause(id);
  }
  // A pop plays each time the popup opens, not only the first.
  for (const auto& [id, target] : pops)
    for (int opening = 0; opening < 2; ++opening) {
      ui.tweens.Restart(id);
      ui.Frame();
      EXPECT_LT(scaleOf(target), 0.9f) << id << " opening " << opening;
      ui.scene.Advance(0.6);
      EXPECT_NEAR(scaleOf(target), 1.0f, 1e-3f) << id << " opening " << opening;
      ui.tweens.Pause(id);
    }
}

}  // namespace
}  // namespace whirl
