/*
 * Checks the built screens through their objects, rects and events instead of pixels: which
 * references are set, what starts closed, which button a tap reaches, what text fits and how the
 * stored tweens play. Each test builds its own ScreensFixture, and those that read rects open a
 * screen and step a frame first. The language tests load the shipped tables with ShippedTables,
 * look texts up with Entry and measure them with ExpectFits, which leaves the measured text in the
 * label. Loops over lists that could be empty are guarded, so that nothing passes by checking
 * nothing.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "localization/LanguageTable.h"
#include "localization/LocalizedTextTarget.h"
#include "localization/StaticLocalizedText.h"
#include "localization/TextFormat.h"
#include "platform/device/AppPaths.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// Climbs the parent chain, so any depth counts, but an object is not below itself. A null object
// gives false, which lets callers pass an unset reference and get a failed check instead of a
// crash.
bool Below(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* t = object ? object->transform().parent() : nullptr; t; t = t->parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

// An empty list counts as not set, since a list the builder forgot to fill would otherwise pass
// with no entry looked at.
template <class T>
bool AllSet(const std::vector<T>& list) {
  if (list.empty()) return false;
  for (const T& entry : list)
    if (!entry) return false;
  return true;
}

// Pairs the field's written name, such as "hud.kingText", with whether the reference is set. It
// expects a local variable named `ui`, so it works only inside a test that has one.
#define SET(screen, field) \
  std::pair<const char*, bool> { #screen "." #field, static_cast < bool>(ui.screen.field) }
// The same for a list of references, where one unset entry or an empty list marks the whole list
// as missing.
#define ALL(screen, list) \
  std::pair<const char*, bool> { #screen "." #list, AllSet(ui.screen.list) }

// A widget added to one of the screens' structs has to be added to this table by hand, or a
// missing reference to it goes unnoticed here.
TEST(Screens, EveryWidgetOfEveryScreenIsSet) {
  ScreensFixture ui;
  // The values are read while the table is built, right after construction and before any frame.
  // Two entries are written out because they are not plain references: the number of badge colours
  // and the build function of the store's cell.
  const std::vector<std::pair<const char*, bool>> fields = {
      SET(hud, inGameCanvas),
      SET(hud, playerDiesInstantCanvas),
      SET(hud, endGameCanvas),
      SET(hud, inGameTimerText),
      SET(hud, killCountText),
      SET(hud, kingText),
      SET(hud, arenaShrinkingText),
      SET(hud, timerObject),
      SET(hud, kingDisplayerObject),
      SET(hud, arenaShrinkingDisplay),
      SET(hud, kingScoreText),
      SET(hud, kingScoreObject),
      SET(hud, playerPointsText),
      SET(hud, playerPointsObject),
      SET(hud, spinnersLeftText),
      SET(hud, spinnersLeftObject),
      SET(hud, rageDisplay),
      SET(hud, rageInside),
      SET(hud, rageFiller),
      SET(hud, joyHolder),
      SET(hud, joyMid),
      SET(hud, playerDiesInstantHeader),
      SET(hud, playerDiesInstantRankText),
      SET(hud, playerDiesInstantEndKillText),
      SET(hud, endGameHeader),
      SET(hud, endKillText),
      SET(hud, endGameIcon),
      ALL(hud, endGameCoinEarnedTexts),
      ALL(hud, endGameRewardedMultiplierText),
      ALL(hud, rewardedButtonMainImages),
      ALL(hud, rewardedButtonShadowImages),
      {"hud.rewardedButtonColors has three", ui.hud.rewardedButtonColors.size() >= 3},
      SET(hud, endGameReward),
      SET(hud, defeatReward),
      SET(hud, continueEndGame),
      SET(hud, continueDefeat),
      SET(mainMenu, menuCanvas),
      SET(mainMenu, preGameCanvas),
      SET(mainMenu, loaderCanvas),
      SET(mainMenu, loader),
      SET(mainMenu, playerLevelText),
      SET(mainMenu, rankFiller),
      SET(mainMenu, totalWinCountText),
      SET(mainMenu, coinCountText),
      SET(mainMenu, crownCountText),
      SET(mainMenu, displayField),
      SET(mainMenu, playButton),
      SET(mainMenu, playButtonTextObject),
      SET(mainMenu, playButtonLockImageObject),
      SET(mainMenu, leftArrow),
      SET(mainMenu, rightArrow),
      SET(mainMenu, colorPaletButton),
      SET(mainMenu, colorPaletImage),
      SET(mainMenu, vibrateButton),
      SET(mainMenu, vibrateButtonImage),
      ALL(mainMenu, buttons),
      SET(mainMenu, countDownText),
      SET(mainMenu, joinedText),
      SET(mainMenu, tipObject),
      SET(mainMenu, lightBulp),
      SET(popups, rateUsCanvas),
      SET(popups, rateUsRate),
      SET(popups, rateUsClose),
      SET(popups, notificationPanel),
      SET(popups, notificationImage),
      SET(popups, notification),
      SET(popups, notificationClose),
      SET(popups, store2NotifyBubble),
      SET(popups, notifyBubble),
      SET(popups, levelUpHolder),
      SET(popups, levelUpText),
      SET(popups, levelUpClose),
      SET(popups, dailyBonusBackground),
      SET(popups, dailyBonusPopUp),
      SET(popups, dailyBonusAmountText),
      SET(popups, dailyBonusCollect),
      SET(popups, tournamentRewardPopUp),
      SET(popups, tournamentRewardCoinText),
      SET(popups, tournamentRewardOk),
      SET(popups, pauseCanvas),
      SET(popups, pauseResume),
      SET(popups, pauseQuit),
      SET(revive, reviveCanvas),
      SET(revive, reviveWatchLater),
      SET(revive, reviveNoAds),
      SET(revive, reviveClose),
      SET(revive, reviveFiller),
      SET(tournament, tournamentCanvas),
      SET(tournament, tournamentEnter),
      SET(tournament, tournamentClose),
      SET(store, storeInfoHolder),
      SET(store, storeDisplayCoin),
      SET(store, storeDisplayText),
      SET(store, storeSlider),
      SET(store, storeSliderOwnNeedText),
      SET(store, storeSpinnerImage),
      SET(store, storeRewardedButton),
      SET(store, rewardedButton),
      SET(store, rewardedImage),
      SET(store, storeButton),
      SET(store, storeAlternatePanel),
      SET(store, storeCellHolder),
      {"store.cellTemplate", static_cast<bool>(ui.store.cellTemplate.build)},
      SET(store, store2SkinsSliderFill),
      SET(store, store2SkinsSliderText),
      SET(store, storeClose),
      SET(store, storeRandom),
      SET(store, store2InfoPanelHolder),
      SET(store, store2InfoPop),
      SET(store, store2SpinnerIcon),
      SET(store, store2SpinnerDisplayText),
      SET(store, store2SpinnerSliderFiller),
      SET(store, store2SpinnerSliderDisplayText),
      SET(store, store2InfoDisplay),
      SET(store, store2RewardedButton),
      SET(store, store2RewardedImage),
      SET(store, buyButtonOnly),
      SET(store, buyTryButtonsTogether),
      SET(store, tryButtonOnly),
      ALL(store, store2CoinText),
      ALL(store, store2CoinButtons),
      ALL(store, store2Try),
      SET(store, store2Close),
      SET(store, store2Backdrop),
      SET(settings, settingsCanvas),
      SET(settings, settingsFullscreenText),
      SET(settings, settingsMasterVolumeText),
      SET(settings, settingsMusicVolumeText),
      SET(settings, settingsEffectsVolumeText),
      SET(settings, settingsMuteText),
      SET(settings, settingsVibrationText),
      SET(settings, settingsSensitivityText),
      SET(settings, settingsDeadZoneText),
      SET(settings, settingsLanguageText),
      SET(settings, settingsEffectsText),
      SET(settings, settingsOpen),
      SET(settings, settingsClose),
      SET(settings, settingsFullscreen),
      SET(settings, settingsMasterVolumeDown),
      SET(settings, settingsMasterVolumeUp),
      SET(settings, settingsMusicVolumeDown),
      SET(settings, settingsMusicVolumeUp),
      SET(settings, settingsEffectsVolumeDown),
      SET(settings, settingsEffectsVolumeUp),
      SET(settings, settingsMute),
      SET(settings, settingsVibration),
      SET(settings, settingsSensitivityDown),
      SET(settings, settingsSensitivityUp),
      SET(settings, settingsDeadZoneDown),
      SET(settings, settingsDeadZoneUp),
      SET(settings, settingsLanguagePrevious),
      SET(settings, settingsLanguageNext),
      SET(settings, settingsEffects),
      SET(tuning, qozSettingsPanel),
      SET(tuning, qozToggle),
      SET(tuning, qozClose),
      SET(tuning, qozOpponentInput),
      SET(tuning, qozDefaultInput),
      SET(tuning, qozAggressiveInput),
      SET(tuning, qozAggresive2Input),
      SET(tuning, qozjCenterInput),
      SET(out, menuHeader),
      SET(out, root),
  };
  // EXPECT lets one run name every unset widget instead of stopping at the first.
  for (const auto& [name, set] : fields) EXPECT_TRUE(set) << name;
  // The badge colours must tell the multipliers apart.
  const std::vector<glm::vec4>& colours = ui.hud.rewardedButtonColors;
  // Has to stop the test when it fails, because the lines below index the first three colours.
  ASSERT_GE(colours.size(), 3u);
  EXPECT_NE(colours[0], colours[1]);
  EXPECT_NE(colours[1], colours[2]);
}

#undef SET
#undef ALL

TEST(Screens, EveryScreenStartsClosedButTheLoaderWhichDrawsOverThemAll) {
  ScreensFixture ui;
  // Closed means both inactive and fully transparent, the two things that ScreensFixture::Open
  // reverses. Checking only one would miss a screen that appears as soon as the other is changed.
  for (const Ref<CanvasGroup>& screen :
       {ui.mainMenu.menuCanvas, ui.mainMenu.preGameCanvas, ui.hud.inGameCanvas,
        ui.hud.playerDiesInstantCanvas, ui.hud.endGameCanvas, ui.tournament.tournamentCanvas,
        ui.popups.levelUpHolder, ui.popups.dailyBonusBackground, ui.revive.reviveCanvas,
        ui.popups.rateUsCanvas, ui.popups.tournamentRewardPopUp}) {
    EXPECT_FALSE(screen->gameObject().activeSelf()) << screen->gameObject().name;
    EXPECT_EQ(screen->alpha, 0.0f) << screen->gameObject().name;
  }
  // These parts are switched on and off as objects and have no fade to check. The no-ads button is
  // held as a component, so its object is wrapped to fit the list.
  for (const ObjectRef& panel :
       {ui.popups.notificationPanel, ui.tuning.qozSettingsPanel, ui.hud.joyHolder,
        ui.hud.arenaShrinkingDisplay, ui.mainMenu.playButtonLockImageObject, ui.popups.notifyBubble,
        ui.popups.store2NotifyBubble, ObjectRef(&ui.revive.reviveNoAds->gameObject())})
    EXPECT_FALSE(panel->activeSelf()) << panel->name;
  EXPECT_TRUE(ui.mainMenu.playButtonTextObject->activeSelf());
  // Asks for the whole chain of parents, since a loader that is active itself would still be
  // hidden under an inactive root.
  EXPECT_TRUE(ui.mainMenu.loader->activeInHierarchy());
  EXPECT_EQ(ui.mainMenu.loaderCanvas->alpha, 1.0f);
  // The canvas that fades and the object that is switched off must be one and the same, or hiding
  // the loader through one would leave the other behind.
  EXPECT_EQ(&ui.mainMenu.loaderCanvas->gameObject(), ui.mainMenu.loader);
  // Later children draw over earlier ones, so the last place under the root is what puts the
  // loader on top.
  EXPECT_EQ(ui.out.root->transform().children().back(), &ui.mainMenu.loader->transform());
}

TEST(Screens, TheWidgetsSitWhereTheManagerLooksAroundThem) {
  ScreensFixture ui;
  // The King's change shakes the name's parent, which must not be the whole display.
  GameObject* kingHolder = &ui.hud.kingText->transform().parent()->gameObject();
  // Together the two checks ask for at least one level between the name and the display: the
  // holder lies inside the display but is not the display, so shaking it leaves the rest still.
  EXPECT_NE(kingHolder, ui.hud.kingDisplayerObject);
  EXPECT_TRUE(Below(kingHolder, ui.hud.kingDisplayerObject.Get()));
  // The pre-game tip's text is its first child.
  ASSERT_FALSE(ui.mainMenu.tipObject->transform().children().empty());
  // The fit test for the tips further down reaches the tip's text by the same path, so a new first
  // child breaks both.
  EXPECT_NE(ui.mainMenu.tipObject->transform().children().front()->gameObject().GetComponent<Text>(),
            nullptr);
  // The dimmed look takes the colour of the image two levels above the icon: the button's face.
  for (const auto& [icon, button] : {std::pair{ui.mainMenu.colorPaletImage, ui.mainMenu.colorPaletButton},
                                     std::pair{ui.mainMenu.vibrateButtonImage, ui.mainMenu.vibrateButton}}) {
    // From the icon, one step up is its holder and two steps up is the button's face. Another
    // wrapper in between would make this land on the wrong object.
    const Transform* two = icon->transform().parent()->parent();
    const UiImage* face = two->gameObject().GetComponent<UiImage>();
    ASSERT_NE(face, nullptr) << icon->gameObject().name;
    // The image found by climbing must also be the one the button tints, so that both ways of
    // reaching the face agree.
    EXPECT_EQ(button->targetGraphic, face);
    EXPECT_NE(face->color, glm::vec4(1.0f)) << "a dimmed icon would not show against a white face";
  }
  EXPECT_TRUE(Below(ui.mainMenu.playButtonTextObject.Get(), &ui.mainMenu.playButton->gameObject()));
  EXPECT_TRUE(Below(ui.mainMenu.playButtonLockImageObject.Get(), &ui.mainMenu.playButton->gameObject()));
  // One badge (a disc, its shadow and the multiplier) on each reward button.
  ASSERT_EQ(ui.hud.rewardedButtonMainImages.size(), 2u);
  ASSERT_EQ(ui.hud.rewardedButtonShadowImages.size(), 2u);
  ASSERT_EQ(ui.hud.endGameRewardedMultiplierText.size(), 2u);
  // Counts the indices at which disc, shadow and multiplier all lie below this button. Exactly one
  // match for each button shows that the three lists run in the same order, so one index addresses
  // one whole badge. Which button comes first is left open.
  for (GameObject* reward : {&ui.hud.endGameReward->gameObject(), &ui.hud.defeatReward->gameObject()}) {
    int found = 0;
    for (std::size_t i = 0; i < 2; ++i)
      found += Below(&ui.hud.rewardedButtonMainImages[i]->gameObject(), reward) &&
               Below(&ui.hud.rewardedButtonShadowImages[i]->gameObject(), reward) &&
               Below(&ui.hud.endGameRewardedMultiplierText[i]->gameObject(), reward);
    EXPECT_EQ(found, 1) << reward->name;
  }
  EXPECT_EQ(ui.mainMenu.displayField->characterLimit, 16u);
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
    // The tags must reach the Text unchanged, since it is the Text that turns them into styling. A
    // target that stripped or escaped them would fail the comparison.
    localized->localized_text->ShowLocalizedText("<color=red>Spiel</color>");
    EXPECT_EQ(localized->GetComponent<Text>()->text, "<color=red>Spiel</color>");
  }
}

// Each screen shown alone: its buttons are found by their fixed names and a tap at the middle of
// each reaches it, so nothing drawn later covers it.
TEST(Screens, EachShownScreensButtonsArePressedByNameAndByTap) {
  // One fixture serves all the cases, so each case has to undo what the one before it opened.
  ScreensFixture ui;
  struct Case {
    CanvasGroup* screen;
    const char* name;
    Button* button;
  };
  // "ContinueButton" is listed twice, on the defeat and the end screen. FindButton must therefore
  // go by what is shown and return the button of the open screen, not the first object of that
  // name.
  const Case cases[] = {
      {ui.mainMenu.menuCanvas.Get(), "PlayButton", ui.mainMenu.playButton.Get()},
      {ui.mainMenu.menuCanvas.Get(), "LeftArrowButton", ui.mainMenu.leftArrow.Get()},
      {ui.mainMenu.menuCanvas.Get(), "RightArrowButton", ui.mainMenu.rightArrow.Get()},
      {ui.mainMenu.menuCanvas.Get(), "ColorButton", ui.mainMenu.colorPaletButton.Get()},
      {ui.mainMenu.menuCanvas.Get(), "VibrateButton", ui.mainMenu.vibrateButton.Get()},
      {ui.mainMenu.menuCanvas.Get(), "TournamentButton", ui.tournament.tournamentEnter.Get()},
      {ui.mainMenu.menuCanvas.Get(), "StoreButton", ui.store.storeButton.Get()},
      {ui.mainMenu.menuCanvas.Get(), "QozToggleButton", ui.tuning.qozToggle.Get()},
      {ui.hud.playerDiesInstantCanvas.Get(), "ContinueButton", ui.hud.continueDefeat.Get()},
      {ui.hud.endGameCanvas.Get(), "ContinueButton", ui.hud.continueEndGame.Get()},
      {ui.tournament.tournamentCanvas.Get(), "TournamentCloseButton", ui.tournament.tournamentClose.Get()},
      {ui.popups.levelUpHolder.Get(), "LevelUpOkButton", ui.popups.levelUpClose.Get()},
      {ui.popups.dailyBonusBackground.Get(), "DailyBonusCollectButton", ui.popups.dailyBonusCollect.Get()},
      {ui.revive.reviveCanvas.Get(), "ReviveButton", ui.revive.reviveWatchLater.Get()},
      {ui.revive.reviveCanvas.Get(), "ReviveCloseButton", ui.revive.reviveClose.Get()},
      {ui.popups.rateUsCanvas.Get(), "RateUsRateButton", ui.popups.rateUsRate.Get()},
      {ui.popups.rateUsCanvas.Get(), "RateUsLaterButton", ui.popups.rateUsClose.Get()},
      {ui.popups.tournamentRewardPopUp.Get(), "TournamentRewardOkButton", ui.popups.tournamentRewardOk.Get()},
  };
  for (const Case& c : cases) {
    // Closes every screen that the cases use, including the one about to open. A screen added to
    // the cases must be added here too, or it stays open and may take the taps of later cases.
    for (const Ref<CanvasGroup>& other :
         {ui.mainMenu.menuCanvas, ui.hud.playerDiesInstantCanvas, ui.hud.endGameCanvas,
          ui.tournament.tournamentCanvas, ui.popups.levelUpHolder, ui.popups.dailyBonusBackground,
          ui.revive.reviveCanvas, ui.popups.rateUsCanvas, ui.popups.tournamentRewardPopUp}) {
      other->alpha = 0.0f;
      other->gameObject().SetActive(false);
    }
    // Open also removes the loader, which draws last and would otherwise lie over every button.
    ui.Open(c.screen);
    // The daily bonus card waits below the screen until the popup slides it up.
    if (c.screen == ui.popups.dailyBonusBackground)
      ui.popups.dailyBonusPopUp->transform().SetLocalPosition(glm::vec3(0.0f));
    // Lets the newly opened screen and the moved card settle before the lookup and before the
    // button's rect is read for the tap.
    ui.Frame();
    EXPECT_EQ(ui.events.FindButton(c.name), c.button) << c.name;
    int clicks = 0;
    // The listener holds a reference to this round's counter, so it has to be removed before the
    // round ends, as the last line of the loop does.
    c.button->onClick.AddListener([&clicks] { ++clicks; });
    // The tap is a press, a frame, a release and a frame. Exactly one click is expected, so a
    // button that fires on both press and release fails as well.
    ui.Tap(c.button->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_EQ(clicks, 1) << c.name << " on " << c.screen->gameObject().name;
    c.button->onClick.RemoveAllListeners();
  }
}

// On a phone's screen, a tall one and a tablet's: the menu's buttons stay whole on screen, and
// nothing of the menu lies over the stage in the lower middle where the spinner shows.
TEST(Screens, TheMenuKeepsItsButtonsOnScreenAndTheStageClear) {
  // The shapes are 9:16, 9:20 and 3:4, and the last is the first at half size, which shows whether
  // the layout scales with the screen or relies on fixed pixels.
  for (const glm::vec2 screen :
       {glm::vec2(1080, 1920), glm::vec2(1080, 2400), glm::vec2(1536, 2048), glm::vec2(540, 960)}) {
    ScreensFixture ui(screen);
    ui.Open(ui.mainMenu.menuCanvas.Get());
    ui.Frame();
    const UiRect whole{{0.0f, 0.0f}, screen};
    for (const Ref<Button>& button :
         {ui.mainMenu.playButton, ui.mainMenu.leftArrow, ui.mainMenu.rightArrow, ui.mainMenu.colorPaletButton,
          ui.mainMenu.vibrateButton, ui.tournament.tournamentEnter, ui.store.storeButton}) {
      const UiRect rect = button->GetComponent<RectTransform>()->screenRect();
      const std::string where = button->gameObject().name + " at " + std::to_string(int(screen.x)) + "x" +
                                std::to_string(int(screen.y));
      // For an upright rect, both opposite corners inside the screen mean that the whole button is
      // inside.
      EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << where;
      const Graphic* hit = ui.events.Raycast(rect.center());
      // The hit may be a caption or an icon lying on the button, so the search climbs to the
      // nearest Button. Hitting nothing gives null, which fails too.
      EXPECT_EQ(hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr, button)
          << where << " is covered";
    }
    // Given as shares of the screen, with y counted from the bottom. At 1080x1920 it spans about
    // 302 to 778 across and 499 to 1152 up.
    const UiRect stage{screen * glm::vec2(0.28f, 0.26f), screen * glm::vec2(0.72f, 0.6f)};
    std::vector<Graphic*> drawn;
    ui.mainMenu.menuCanvas->gameObject().GetComponentsInChildren<Graphic>(drawn);
    for (Graphic* graphic : drawn) {
      // An empty label draws nothing, so its rect may reach over the stage.
      if (const Text* text = dynamic_cast<const Text*>(graphic); text && text->text.empty()) continue;
      const UiRect overlap = graphic->screenRect().Intersect(stage);
      // The overlap must have both width and height to count, so a graphic that only touches the
      // stage's edge passes.
      EXPECT_FALSE(overlap.max.x > overlap.min.x && overlap.max.y > overlap.min.y)
          << graphic->gameObject().name << " covers the stage at " << screen.x << "x" << screen.y;
    }
  }
}

// Reads every entry of the Languages folder in the source tree, so a new language is covered
// without touching the tests. A table that fails to read or parse is reported but still added. The
// folder's order is not fixed, so nothing may depend on which table comes first.
std::vector<LanguageData> ShippedTables() {
  std::vector<LanguageData> tables;
  for (const auto& file : std::filesystem::directory_iterator(AppPaths::SourceAssetsDir() / "Languages")) {
    const TextFileResult text = TextFile::Read(file.path());
    LanguageTableResult table = LanguageTable::Parse(text.text);
    EXPECT_TRUE(table.ok()) << file.path() << ": " << text.message << table.error;
    tables.push_back(std::move(table.data));
  }
  return tables;
}

// A missing id is reported with the table's language, and the id itself is returned so that the
// caller still has a text to measure and the remaining languages are checked in the same run.
std::string Entry(const LanguageData& table, std::string_view id) {
  for (const LocalizedStrings& entry : table.localizedStrings)
    if (entry.ID == id) return entry.value;
  ADD_FAILURE() << table.language << " has no \"" << id << "\"";
  return std::string(id);
}

// Names a screen size in failure messages, for example 540x960, dropping any fraction.
std::string SizeName(glm::vec2 screen) {
  return std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
}

/// `shown` in `text` stays on one line inside the text's own place. Measured unwrapped: a label
/// that needs a second line would not fit its row.
void ExpectFits(Text& text, const std::string& shown, const LanguageData& table, glm::vec2 screen) {
  // The new text stays in the label afterwards, so callers must not count on the label's former
  // text.
  text.text = shown;
  const bool wraps = text.wrap;
  // With wrapping on, a text that is too long would gain height instead of width and its real
  // length would be hidden. The label's own setting is put back after both measures are taken.
  text.wrap = false;
  const glm::vec2 needs = text.preferredSize();
  const int lines = text.lineCount();
  text.wrap = wraps;
  const glm::vec2 room = text.GetComponent<RectTransform>()->screenRect().size();
  // The line count catches a break inside the text itself, which switching off the wrap does not
  // remove. Width and height are then compared with the label's rect at this screen size.
  EXPECT_TRUE(lines == 1 && needs.x <= room.x && needs.y <= room.y)
      << table.language << ": \"" << shown << "\" needs " << needs.x << "x" << needs.y << " px in "
      << text.gameObject().name << " of " << room.x << "x" << room.y << " at " << SizeName(screen);
}

// In every shipped language at both phone sizes: each label of the settings card and each value a
// row can show stays on one line inside its own place, no two parts of the card meet, each button
// takes the tap at its middle, and the card lies whole on the screen.
TEST(Screens, TheSettingsRowsFitTheirCardInEveryLanguage) {
  const std::vector<LanguageData> tables = ShippedTables();
  // Without tables the loops below would check nothing and pass, so an empty folder has to fail
  // here.
  ASSERT_FALSE(tables.empty());
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960)}) {
    ScreensFixture ui(screen);
    const SettingsWidgets& w = ui.settings;
    ui.Open(w.settingsCanvas.Get());
    ui.Frame();
    // The card is reached as the parent of its close button, so that button must stay a direct
    // child of the card.
    const Transform& card = *w.settingsClose->transform().parent();
    const UiRect cardRect = card.gameObject().GetComponent<RectTransform>()->screenRect();
    const std::string size = SizeName(screen);
    EXPECT_TRUE(UiRect({0.0f, 0.0f}, screen).Contains(cardRect.min) &&
                UiRect({0.0f, 0.0f}, screen).Contains(cardRect.max))
        << "the card at " << size;

    // Only the card's direct children are compared, as captions and icons lie on their own rows
    // and buttons on purpose. The title is left out because its shadow overlaps it by design.
    std::vector<const Transform*> parts;
    for (const Transform* part : card.children())
      if (!part->gameObject().name.starts_with("Title")) parts.push_back(part);  // the title and its shadow
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const UiRect rect = parts[i]->gameObject().GetComponent<RectTransform>()->screenRect();
      const std::string& name = parts[i]->gameObject().name;
      EXPECT_TRUE(cardRect.Contains(rect.min) && cardRect.Contains(rect.max)) << name << " at " << size;
      // Starting at i + 1 takes each pair once and never compares a part with itself: four parts
      // give six comparisons.
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        const UiRect overlap =
            rect.Intersect(parts[j]->gameObject().GetComponent<RectTransform>()->screenRect());
        EXPECT_FALSE(overlap.max.x > overlap.min.x && overlap.max.y > overlap.min.y)
            << name << " meets " << parts[j]->gameObject().name << " at " << size;
      }
      // Applies to parts that are buttons themselves. The tap test does not cover this card, so
      // this is where a covered settings button is caught.
      if (const Button* button = parts[i]->gameObject().GetComponent<Button>()) {
        const Graphic* hit = ui.events.Raycast(rect.center());
        EXPECT_EQ(hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr, button)
            << name << " is covered at " << size;
      }
    }

    for (const LanguageData& table : tables) {
      const auto fits = [&](Text& text, const std::string& shown) { ExpectFits(text, shown, table, screen); };
      // The list holds the static texts of all the screens, so it is narrowed to those below the
      // settings canvas. The others have their own places and are not laid out for this check.
      for (const Ref<StaticLocalizedText>& localized : ui.out.localizedTexts)
        if (Below(&localized->gameObject(), &w.settingsCanvas->gameObject()))
          fits(*localized->GetComponent<Text>(), Entry(table, localized->localized_id));
      // These four labels switch between two words from the table, and either one may be the
      // longer, depending on the language.
      for (const Ref<Text>& onOff :
           {w.settingsFullscreenText, w.settingsMuteText, w.settingsVibrationText, w.settingsEffectsText})
        for (const char* id : {"on", "off"}) fits(*onOff, Entry(table, id));
      // The shortest and the longest percentage. The wider "100%" is the one that decides whether
      // the row is wide enough.
      for (const Ref<Text>& volume :
           {w.settingsMasterVolumeText, w.settingsMusicVolumeText, w.settingsEffectsVolumeText})
        for (const char* percent : {"0%", "100%"}) fits(*volume, percent);
      for (const char* number : {"0.50", "2.00"}) fits(*w.settingsSensitivityText, number);
      for (const char* number : {"0.00", "0.50"}) fits(*w.settingsDeadZoneText, number);
      fits(*w.settingsLanguageText, Entry(table, "system_language"));
      // The row can show the name of any language while the texts are in another, so every name is
      // measured, not just the table's own.
      for (const LanguageData& other : tables) fits(*w.settingsLanguageText, other.language);
    }
  }
}

// The goal line of the HUD in every shipped language at both phone sizes, with the widest values
// a match gives: the hill's points beyond any match's, a full arena.
TEST(Screens, TheHudsGoalLineFitsItsPlaceInEveryLanguage) {
  const std::vector<LanguageData> tables = ShippedTables();
  ASSERT_FALSE(tables.empty());
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960)}) {
    ScreensFixture ui(screen);
    ui.Open(ui.hud.inGameCanvas.Get());
    // All three are switched on before the frame, so that each label has its place laid out when
    // it is measured.
    for (GameObject* shown :
         {ui.hud.kingScoreObject.Get(), ui.hud.playerPointsObject.Get(), ui.hud.spinnersLeftObject.Get()})
      shown->SetActive(true);
    ui.Frame();
    for (const LanguageData& table : tables) {
      ExpectFits(*ui.hud.kingText, Entry(table, "no_king_yet"), table, screen);
      // The number is put into the translated sentence before measuring, because the sentence with
      // its placeholder can differ in width from what the player sees.
      ExpectFits(*ui.hud.playerPointsText, TextFormat::Apply(Entry(table, "your_points"), {"99"}), table,
                 screen);
      ExpectFits(*ui.hud.spinnersLeftText, TextFormat::Apply(Entry(table, "spinners_left"), {"10"}), table,
                 screen);
    }
    // A bare number is the same in every language, so once for each screen size is enough. The
    // first table only supplies a name for the failure message.
    ExpectFits(*ui.hud.kingScoreText, "99", tables.front(), screen);
  }
}

// The table's texts of the tight places, in every shipped language at both phone sizes and at their
// own size (no shrinking to fit): the rage gauge's word in its disc and the loader's tagline on one
// line, each mode's tip wrapped in its card.
TEST(Screens, TheGaugesWordTheTaglineAndTheTipsFitInEveryLanguage) {
  const std::vector<LanguageData> tables = ShippedTables();
  ASSERT_FALSE(tables.empty());
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(540, 960)}) {
    ScreensFixture ui(screen);
    ui.Open(ui.hud.inGameCanvas.Get());
    ui.Open(ui.mainMenu.preGameCanvas.Get());
    ui.mainMenu.tipObject->SetActive(true);
    // Has to come after the two Open calls, since each of them switches the loader off, and the
    // tagline measured below belongs to the loader.
    ui.mainMenu.loader->SetActive(true);
    ui.Frame();
    // These two labels have no reference among the widgets, so they are found by object name.
    // Renaming either object stops the test at the check for null.
    for (const auto& [name, id] : {std::pair{"RageLabel", "rage"}, std::pair{"Tagline", "tagline"}}) {
      GameObject* object = ui.scene.Find(name);
      ASSERT_NE(object, nullptr) << name;
      Text& label = *object->GetComponent<Text>();
      label.bestFit = false;
      for (const LanguageData& table : tables) ExpectFits(label, Entry(table, id), table, screen);
    }
    // A tip may take several lines, so it is not passed to ExpectFits, which demands one. The
    // label keeps its wrapping, and what is compared is the size of the wrapped block.
    Text& tip = *ui.mainMenu.tipObject->transform().children().front()->gameObject().GetComponent<Text>();
    tip.bestFit = false;
    const glm::vec2 room = tip.GetComponent<RectTransform>()->screenRect().size();
    for (const LanguageData& table : tables)
      for (const char* id : {"pre_game_tip", "pre_game_tip_crown", "pre_game_tip_hill"}) {
        tip.text = Entry(table, id);
        const glm::vec2 needs = tip.preferredSize();
        EXPECT_TRUE(needs.x <= room.x && needs.y <= room.y)
            << table.language << ": " << id << " needs " << needs.x << "x" << needs.y << " px of " << room.x
            << "x" << room.y << " at " << SizeName(screen);
      }
  }
}

TEST(Screens, TheAuthoredTweensWaitPausedUntilTheGameAsks) {
  ScreensFixture ui;
  // Reads the x scale only. A missing object is reported and gives 0, which also fails the
  // comparisons with 1 that follow. ADD_FAILURE is used because an ASSERT cannot stand in a lambda
  // that returns a value.
  const auto scaleOf = [&](const char* name) {
    const GameObject* target = ui.scene.Find(name);
    if (!target) ADD_FAILURE() << "no " << name;
    return target ? target->transform().localScale().x : 0.0f;
  };
  // Each row pairs a tween's id with the name of the object it scales. Pulses are started with
  // Play and grow past full size, while pops are started with Restart and grow from small up to
  // full size.
  const char* pulses[][2] = {{"rage_mode", "RageDisplay"}, {"revive_heart", "ReviveHeart"}};
  const char* pops[][2] = {{"rate_us_pop", "RateUsCard"},
                           {"level_up", "LevelUpBadge"},
                           {"tournament_reward_pop", "TournamentRewardCard"}};
  // A full second is longer than either wait used below, so a tween that was running by mistake
  // would have had time to move its object.
  ui.scene.Advance(1.0);
  for (const auto& [id, target] : pulses) {
    // The tween must exist and yet leave the scale at exactly 1. The first check alone would miss
    // one that runs, and the second alone would miss one that was never built.
    EXPECT_TRUE(ui.tweens.IsTweening(id)) << id;
    EXPECT_EQ(scaleOf(target), 1.0f) << id << " moved while paused";
  }
  for (const auto& [id, target] : pops) {
    EXPECT_TRUE(ui.tweens.IsTweening(id)) << id;
    EXPECT_EQ(scaleOf(target), 1.0f) << id << " moved while paused";
  }

  // Each pulse is paused again after its check, so that it does not keep running while the pops
  // are tested.
  for (const auto& [id, target] : pulses) {
    ui.tweens.Play(id);
    ui.scene.Advance(0.3);
    EXPECT_GT(scaleOf(target), 1.1f) << id;
    ui.tweens.Pause(id);
  }
  // A pop plays each time the popup opens, not only the first.
  for (const auto& [id, target] : pops)
    for (int opening = 0; opening < 2; ++opening) {
      // The second opening is the point of the loop: the tween has already reached its end, so it
      // must still be there and go back to its start. One frame later the card is below 0.9 again,
      // and 0.6 seconds after that it is back at 1 within a thousandth.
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
