// The settings screen in the running game: each control stores its value in the settings file,
// apart from the record, and takes effect at once; a damaged file reads as the defaults.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "data/UserSettings.h"
#include "localization/LocalizationManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "progression/Tovo.h"
#include "tournament/RoundCell.h"
#include "tournament/TournamentManager.h"

namespace whirl {
namespace {

// Every test works in one temporary folder that outlives each Start, so a test can write the
// settings file before a start, or start twice and check what the second run reads back. Start is
// not run by gtest itself: each test calls it once its files are in place. A failed ASSERT inside
// Start or Press leaves only that helper, and the test body goes on.
class SettingsScreen : public ::testing::Test {
 protected:
  void Start() {
    // The old run must be gone before the new one is built. Assigning the new pointer alone would
    // construct the second game first, with two games alive on the same folder.
    run_.reset();
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
  }
  void Press(std::string_view name) {
    ASSERT_TRUE(run_->scene().GetSystem<UiEvents>()->Press(name)) << name;
    run_->Advance(0.25);  // past the press animation
  }
  // Loads afresh on every call instead of asking a widget or a system, so an expectation on it
  // checks what was stored, apart from what the screen shows.
  UserSettings Stored() { return UserSettings::Load(Device::Of(run_->scene()).settings); }
  // Nothing here creates the config folder; a test that writes this file before its first Start
  // has to make it.
  std::filesystem::path File() const { return folder_.path() / "config" / "settings.json"; }

  // Declared before the run, so it is destroyed after it: the game can still reach its files while
  // it shuts down.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

// One long session: the presses build on each other, so moving or adding a step changes the values
// that later steps expect.
TEST_F(SettingsScreen, EachControlStoresItsValueAndTakesEffect) {
  Start();
  Press("SettingsButton");
  // This reference points into the current run. The second Start below destroys that run, so the
  // widgets may not be read through it from there on.
  const SettingsWidgets& settings = run_->screens().settings.widgets;
  ASSERT_TRUE(settings.settingsCanvas->gameObject().activeSelf());
  EXPECT_EQ(settings.settingsSensitivityText->text, "1.00");

  Press("SettingsFullscreenButton");
  EXPECT_TRUE(Stored().fullscreen);
  EXPECT_EQ(settings.settingsFullscreenText->text, "On");

  // The volumes go by tenths and hold at their ends; each press is stored and shown at once.
  struct VolumeStep {
    const char* button;
    int presses;
    // A pointer to member lets one loop read a different volume for each step, applied as
    // Stored().*step.volume.
    float UserSettings::*volume;
    const Ref<Text>& shownBy;
    float stored;
    const char* shown;
  };
  // The order matters for the master volume. Twelve presses down are more than the ten tenths of
  // the whole range, and the three up that follow must give 0.3. Had the value run on to -0.2,
  // they would give 0.1.
  for (const VolumeStep& step : {
           VolumeStep{"SettingsMusicVolumeUp", 1, &UserSettings::musicVolume,
                      settings.settingsMusicVolumeText, 0.8f, "80%"},
           VolumeStep{"SettingsMasterVolumeDown", 12, &UserSettings::masterVolume,
                      settings.settingsMasterVolumeText, 0.0f, "0%"},
           VolumeStep{"SettingsMasterVolumeUp", 3, &UserSettings::masterVolume,
                      settings.settingsMasterVolumeText, 0.3f, "30%"},
           VolumeStep{"SettingsEffectsVolumeUp", 2, &UserSettings::effectsVolume,
                      settings.settingsEffectsVolumeText, 1.0f, "100%"},
       }) {
    for (int i = 0; i < step.presses; ++i) Press(step.button);
    // Tenths have no exact float form and add up small errors, hence the tolerance.
    EXPECT_NEAR(Stored().*step.volume, step.stored, 1e-6f) << step.button;
    EXPECT_EQ(step.shownBy->text, step.shown) << step.button;
  }
  // The record's switch for the effects follows the effects' volume and mute.
  EXPECT_FALSE(DataManager::Instance->GetMuteSFX());
  // The effects stand at 100% after the steps above, so ten presses bring them exactly to 0%.
  for (int i = 0; i < 10; ++i) Press("SettingsEffectsVolumeDown");
  EXPECT_EQ(settings.settingsEffectsVolumeText->text, "0%");
  EXPECT_TRUE(DataManager::Instance->GetMuteSFX()) << "silent effects";
  // One tenth is enough to clear the switch. It also leaves the volume above zero, so the switch
  // set after the mute press can come only from the mute.
  Press("SettingsEffectsVolumeUp");
  EXPECT_FALSE(DataManager::Instance->GetMuteSFX());
  Press("SettingsMuteButton");
  EXPECT_TRUE(Stored().mute);
  EXPECT_EQ(settings.settingsMuteText->text, "On");
  EXPECT_TRUE(DataManager::Instance->GetMuteSFX()) << "muted";

  // Read first instead of assumed, since the check is only that the press flips it.
  const bool vibrating = DataManager::Instance->GetVibrateOn();
  Press("SettingsVibrationButton");
  EXPECT_EQ(DataManager::Instance->GetVibrateOn(), !vibrating) << "the record keeps the vibration switch";

  for (int i = 0; i < 10; ++i) Press("SettingsSensitivityUp");
  EXPECT_FLOAT_EQ(Stored().sensitivity, UserSettings::maxSensitivity) << "held at its top";
  EXPECT_FLOAT_EQ(run_->scene().GetSystem<Input>()->sensitivity, UserSettings::maxSensitivity);
  Press("SettingsDeadZoneDown");
  EXPECT_NEAR(Stored().deadZone, 0.15f, 1e-6f);
  EXPECT_NEAR(run_->scene().GetSystem<Input>()->deadZone, 0.15f, 1e-6f);

  Press("SettingsLanguageUp");  // after the system's: the first table
  EXPECT_EQ(Stored().language, "EN");
  Press("SettingsLanguageUp");
  EXPECT_EQ(Stored().language, "DE");
  // The stored code alone would not show that the table was loaded, so the manager and the
  // translated texts are checked too.
  EXPECT_EQ(LocalizationManager::Instance->loadedCode, "DE");
  EXPECT_EQ(settings.settingsLanguageText->text, "Deutsch");
  // Fullscreen and mute were both switched on earlier; only the word for that state changes, from
  // "On" to "An".
  EXPECT_EQ(settings.settingsFullscreenText->text, "An") << "the screen speaks the new language";
  EXPECT_EQ(settings.settingsMuteText->text, "An");

  Press("SettingsEffectsButton");
  EXPECT_TRUE(Stored().reducedEffects);
  EXPECT_EQ(RenderWorld::Of(run_->scene()).shadowDistance, 0.0f) << "no shadows";
  EXPECT_FALSE(RenderWorld::Of(run_->scene()).motionEffects) << "no shake and no hit-stop";

  Press("SettingsCloseButton");
  EXPECT_FALSE(settings.settingsCanvas->gameObject().activeSelf());

  // The next start reads them back; the language comes up at boot.
  Start();
  EXPECT_TRUE(Stored().fullscreen);
  EXPECT_NEAR(Stored().musicVolume, 0.8f, 1e-6f);
  EXPECT_TRUE(Stored().mute);
  EXPECT_TRUE(DataManager::Instance->GetMuteSFX());
  EXPECT_EQ(LocalizationManager::Instance->loadedCode, "DE");
  EXPECT_FLOAT_EQ(run_->scene().GetSystem<Input>()->sensitivity, UserSettings::maxSensitivity);
  EXPECT_EQ(RenderWorld::Of(run_->scene()).shadowDistance, 0.0f);
  EXPECT_FALSE(RenderWorld::Of(run_->scene()).motionEffects);
}

// A record whose switch for the effects disagrees with the stored sound (an older record, a file
// edited by hand) catches up at start, either way.
TEST_F(SettingsScreen, TheRecordsEffectsSwitchFollowsTheStoredSoundAtStart) {
  // An ofstream does not create missing folders, and no game has started in this one yet.
  std::filesystem::create_directories(File().parent_path());
  // The pairs deduce const char* from literals of different lengths, so they share one type and
  // fit one list. The expected answers go true, false, true, so each start after the first must
  // end opposite to the one before.
  for (const auto& [settings, muted] :
       {std::pair{R"({"effectsVolume": 0.0})", true}, std::pair{R"({"effectsVolume": 0.5})", false},
        std::pair{R"({"effectsVolume": 0.5, "mute": 1})", true}}) {
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // file is complete before Start reads it.
    std::ofstream(File()) << settings;
    Start();
    EXPECT_EQ(DataManager::Instance->GetMuteSFX(), muted) << settings;
  }
}

TEST_F(SettingsScreen, AnUnreadableFileOrValuesOutOfRangeReadAsTheDefaults) {
  std::filesystem::create_directories(File().parent_path());
  std::ofstream(File()) << "{ this is not json";
  // Must exist before Start, because the line it looks for is logged while the settings are read.
  LogCapture capture;
  Start();
  EXPECT_EQ(Stored(), UserSettings{});
  EXPECT_EQ(
      std::count_if(capture.lines().begin(), capture.lines().end(),
                    [](const LogLine& line) { return line.message.find("damaged") != std::string::npos; }),
      1)
      << "one line says so";

  // This text is valid JSON, so here the values are refused and not the file: numbers outside
  // their range, a word in place of a number, switches that are neither 0 nor 1. Comparing whole
  // settings shows that each one falls back.
  std::ofstream(File()) << R"({"sensitivity": 9.5, "deadZone": -1, "fullscreen": 7, "language": "../x",
                              "windowWidth": 99999, "windowHeight": 500, "masterVolume": 1.5,
                              "musicVolume": -0.1, "effectsVolume": "loud", "mute": 2})";
  Start();
  EXPECT_EQ(Stored(), UserSettings{});
  Press("SettingsButton");
  Press("SettingsSensitivityDown");
  // One step of 0.25 down from the default 1.00, not from the 9.5 in the file.
  EXPECT_FLOAT_EQ(Stored().sensitivity, 0.75f) << "the next change writes a sound file";
}

// What the game took from the table once, before the change, follows it: the menu's level word,
// its counters' numbers and the loader's tagline, the stick's values, the tournament's round names
// and reward line, the next match's labels and the end screen's hails.
TEST_F(SettingsScreen, ALanguageChosenInTheMenuReachesTheMenuTheRoundsTheHudAndTheHails) {
  Start();
  const MenuWidgets& menu = run_->screens().mainMenu.widgets;
  // A count large enough to be shortened, so that both its decimal mark and its suffix depend on
  // the language.
  run_->menu().CoinCount(12500);
  run_->Advance(1.0);  // past the count-up
  ASSERT_EQ(menu.coinCountText->text, "12.5K");
  ASSERT_EQ(menu.playerLevelText->text, "<size=75>1</size>\nLvl");
  Press("SettingsButton");
  for (int i = 0; i < 4; ++i) Press("SettingsLanguageUp");  // the system's, EN, DE, ES, then FR
  ASSERT_EQ(LocalizationManager::Instance->loadedCode, "FR");
  EXPECT_EQ(run_->screens().settings.widgets.settingsSensitivityText->text, "1,00");
  Press("SettingsCloseButton");
  EXPECT_EQ(menu.playerLevelText->text, "<size=75>1</size>\nNiv.");
  EXPECT_EQ(menu.coinCountText->text, "12,5k");
  EXPECT_EQ(run_->scene().Find("Tagline")->GetComponent<Text>()->text, "Tourne. Pousse. Gagne.");

  const TournamentManager& rounds = *TournamentManager::Instance;
  // Cells 0 and 4 are indexed next. They run from the final back to the first round.
  ASSERT_EQ(rounds.roundCells.size(), 5u);
  EXPECT_EQ(rounds.roundCells[0]->header->text, "Finale");
  EXPECT_EQ(rounds.roundCells[4]->header->text, "Manche 1");
  EXPECT_EQ(rounds.buttonText->text, "Manche 1") << "the round to play";
  // The escape is a narrow no-break space, which French uses between thousands. It takes exactly
  // four hex digits, so the 500 after it stays text.
  EXPECT_EQ(rounds.tournamentRewardText->text, "Récompense: <color=yellow>1\u202F500 +</color>");

  ASSERT_GT(run_->PlayUntilStarted(), 0.0);
  const HudWidgets& hud = run_->screens().hud.widgets;
  EXPECT_EQ(hud.killCountText->text, "Éliminations : 0");
  // Found at position 0 means the text begins with the label; the number after it is left open.
  EXPECT_EQ(hud.spinnersLeftText->text.find("Toupies restantes"), 0u) << hud.spinnersLeftText->text;

  run_->game().EndMatch();
  const std::string& header = hud.endGameHeader->text;
  // The hail is the header's first line. Without a line break find returns npos and the whole
  // header is taken.
  const std::string hail = header.substr(0, header.find('\n'));
  std::vector<std::string> hails;
  // The test does not fix which hail is shown, so it accepts any entry of the comma-separated list
  // in the loaded table.
  Tovo::SplitRawRemoteSettingsStringWithChar(',', LocalizationManager::Localized("hail"), hails);
  EXPECT_NE(std::find(hails.begin(), hails.end(), hail), hails.end())
      << "\"" << hail << "\" is no French hail";
}

TEST(SettingsLanguages, EachChoiceIsAShippedTableAndEveryTableIsAChoice) {
  const std::filesystem::path tables = AppPaths::SourceAssetsDir() / "Languages";
  std::size_t shipped = 0;
  // The comparison adds 1 for a .json file and 0 for anything else in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(tables))
    shipped += entry.path().extension() == ".json";
  const std::vector<std::string>& codes = MenuManager::SettingsLanguages();
  EXPECT_EQ(codes.front(), "") << "the system's language first";
  // The empty first entry has no table of its own, so it is left out of the count and the loop
  // below starts at 1. Equal counts together with a file for each code match the two sets, as long
  // as no code is listed twice.
  EXPECT_EQ(codes.size() - 1, shipped);
  for (std::size_t i = 1; i < codes.size(); ++i)
    EXPECT_TRUE(std::filesystem::exists(tables / (codes[i] + ".json"))) << codes[i];
}

}  // namespace
}  // namespace whirl
