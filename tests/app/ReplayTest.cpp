/*
 * Checks that a recorded match, played again from its replay, gives the same result as the first
 * time. Matches come from the simulator in each mode and from a game driven here by keys, drags
 * and button presses; their results are compared as JSON. Two more tests cover the result screen's
 * button that keeps a replay and the rules of the replay command. Wherever a test drives the
 * frames itself, input comes first, then the recorder's BeforeFrame, the game's frame and the
 * recorder's AfterFrame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "app/ReplayRun.h"
#include "app/ReplayStore.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/Simulate.h"
#include "app/SimulateRecorder.h"
#include "content/GameHarness.h"
#include "content/SceneAsset.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/StaticLocalizedText.h"
#include "platform/device/AppPaths.h"
#include "platform/files/TextFile.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

namespace whirl {
namespace {

/// A match as `simulate --json` prints it.
nlohmann::json MatchJson(const MatchResult& match) {
  // Going through the printed report compares whatever the command prints about a match, with no
  // list of fields to keep up here.
  SimulateReport report;
  report.mode = match.mode;
  report.matches.push_back(match);
  return nlohmann::json::parse(SimulateJson(report))["matches"][0];
}

/// A replay as a file would give it back.
Replay ThroughTheFile(const Replay& replay) {
  // This is EXPECT because gtest's ASSERT can only be used in functions that return void.
  const ReplayRead read = ReplayFile::Parse(ReplayFile::ToText(replay));
  EXPECT_EQ(read.error, "");
  return read.replay;
}

class ReplayOfSimulate : public ::testing::TestWithParam<GameMode> {};

TEST_P(ReplayOfSimulate, EveryMatchPlaysAgainWithTheSamePlacingsKillsExperienceAndTimes) {
  const TempFolder data, kept;
  SimulateOptions options;
  options.matches = 3;  // the later ones begin after other matches left the game otherwise
  options.mode = GetParam();
  options.seed = 5;
  options.keepReplays = kept.path();
  Log::SetConsoleLevel(LogLevel::Warn);
  const SimulateReport report =
      Simulate(options, AppPaths::Resolve(data.path(), AppPaths::SourceAssetsDir()));
  ASSERT_EQ(report.error, "");
  ASSERT_EQ(report.matches.size(), 3u);
  for (const MatchResult& original : report.matches) {
    SCOPED_TRACE("match " + std::to_string(original.index));
    // The simulator leaves one file for each match, named by its index padded to four digits:
    // match 3 is match-0003.json.
    const ReplayRead read = ReplayFile::Load(kept.path() / fmt::format("match-{:04d}.json", original.index));
    ASSERT_EQ(read.error, "");
    const ReplayOutcome again = PlayReplay(read.replay, AppPaths::SourceAssetsDir());
    ASSERT_EQ(again.error, "");
    ASSERT_TRUE(again.ended);
    EXPECT_EQ(MatchJson(again.match), MatchJson(original));
  }
  Log::SetConsoleLevel(LogLevel::Info);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ReplayOfSimulate,
                         ::testing::Values(GameMode::BattleRoyale, GameMode::Crown, GameMode::KingOfTheHill),
                         [](const ::testing::TestParamInfo<GameMode>& param) {
                           std::string name(SceneAsset::ModeName(param.param));
                           // Test names in gtest may hold only letters, digits and underscores, so
                           // the hyphens of a mode's name have to go.
                           std::erase(name, '-');
                           return name;
                         });

/// A person's uneven frames: a window's frame times wander.
double UnevenFrame(std::int64_t frame) {
  // The lengths repeat every seven frames, so frame 8 takes lengths[1], 1/30 s. No two neighbours
  // are equal, even where the list wraps round, so equal frames never join into a run.
  constexpr double lengths[] = {1.0 / 60.0, 1.0 / 30.0, 0.013, 1.0 / 45.0, 0.051, 0.0171, 0.0093};
  return lengths[frame % 7];
}

/// A match played by hand in a game of its own: the menu's focused Play pressed with Enter (a
/// click inside a frame), drags that steer, Escape to pause and the pause screen's button to go
/// on, the revive declined and Continue, all on frames of uneven length.
struct HandPlayed {
  Replay replay;
  MatchResult match;
};

std::optional<HandPlayed> PlayByHand(const std::filesystem::path& data) {
  GameHarness game(AppPaths::Resolve(data, AppPaths::SourceAssetsDir()),
                   GameHarness::Repeatable(9, GameMode::BattleRoyale));
  EXPECT_EQ(game.Build(), "");
  Scene& scene = game.scene();
  ReplayRecorder recorder(scene, TextFile::ReadAsset(AppPaths::SourceAssetsDir(), "tuning.json").text);
  SimulateRecorder results;
  Input& input = *scene.GetSystem<Input>();
  UiEvents& ui = *scene.GetSystem<UiEvents>();
  const ScriptParse script = Script::Parse(
      "wait 0.3\n"
      "drag 540 1500 640 1420 2.5\n"
      "drag 540 1500 470 1440 1.7\n"
      "wait 0.4\n"
      "drag 540 1500 540 1400 3\n"
      "drag 540 1500 620 1560 2.2\n",
      "steering", data);
  EXPECT_TRUE(script.ok()) << script.error;
  ScriptPlayer steering(script.steps);

  // The match result and the finished replay arrive separately. The loop runs until the replay is
  // there, or gives up after 400 seconds of game time.
  std::optional<Replay> replay;
  std::optional<MatchResult> match;
  bool paused = false, resumed = false;
  double playSeconds = 0.0;
  for (std::int64_t frame = 0; !replay && scene.time().time() < 400.0; ++frame) {
    const double seconds = UnevenFrame(frame);
    // Both keys are let go before this frame's input is chosen, so a press lasts one frame and the
    // next one counts as new.
    input.KeyUp(Key::Enter);
    input.KeyUp(Key::Escape);
    const GameManager* manager = GameManager::Instance;
    // Without the check on match, the return to the menu after the result would start a second
    // match.
    if (GameHarness::AtMenu() && scene.time().time() > 6.0 && !match) {
      input.KeyDown(Key::Enter);
    } else if (manager && manager->gameState == GameState::inGame && !match) {
      // This clock goes on while the game is paused, as the resume below depends on it: Escape
      // goes down just after 1.0 and the resume button is tried from 1.8, about 0.8 seconds later.
      playSeconds += seconds;
      if (!steering.done()) steering.BeforeFrame(scene, glm::vec2(540.0f, 960.0f), seconds);
      if (playSeconds > 1.0 && !paused) {
        input.KeyDown(Key::Escape);
        paused = true;
      } else if (paused && !resumed && playSeconds > 1.8) {
        // Press tells whether the button took the press, so this tries again on each frame until
        // it does.
        resumed = ui.Press("PauseResumeButton");
      }
    }
    // The revive offer is declined once 9 seconds have been played, or as soon as there is a
    // result. Continue is pressed only with a result in hand and when no revive offer was closed
    // on this frame, so at 10 seconds with no result only ReviveCloseButton is tried.
    if (match || playSeconds > 9.0)
      if (!ui.Press("ReviveCloseButton") && match) ui.Press("ContinueButton");
    // The input and presses above must come before this call, so that the recorder meets them as
    // part of the frame about to run.
    recorder.BeforeFrame();
    game.Frame(seconds);
    if (results.AfterFrame(scene)) match = results.result();
    replay = recorder.AfterFrame();
  }
  EXPECT_TRUE(paused && resumed);
  if (!replay || !match) return std::nullopt;
  // Coins are worked out after the loop, as the total now less the total at the start: 130 after
  // 100 would give 30.
  match->coinsEarned = DataManager::Instance->GetCoinCount() - results.coinsAtStart();
  return HandPlayed{std::move(*replay), *match};
}

TEST(Replay, AHandSteeredMatchOfUnevenFramesWithAPausePlaysAgainExactly) {
  const TempFolder data;
  const std::optional<HandPlayed> played = PlayByHand(data.path());
  ASSERT_TRUE(played);
  const Replay& replay = played->replay;
  EXPECT_TRUE(replay.clicks.front().inFrame);
  EXPECT_GT(replay.frames.size(), 100u) << "frames of changing lengths make runs of one";
  EXPECT_FALSE(replay.keys.empty());
  EXPECT_GT(replay.drive.size(), 10u);

  // The replay is played from its text form, so anything lost in writing or reading it would show
  // up as a different match.
  const ReplayOutcome again = PlayReplay(ThroughTheFile(replay), AppPaths::SourceAssetsDir());
  ASSERT_EQ(again.error, "");
  ASSERT_TRUE(again.ended);
  EXPECT_EQ(MatchJson(again.match), MatchJson(played->match));
}

TEST(Replay, KeepReplayOnTheResultScreenKeepsTheMatchsReplayForGood) {
  const TempFolder data;
  GameHarness game(AppPaths::Resolve(data.path(), AppPaths::SourceAssetsDir()),
                   GameHarness::Repeatable(4, GameMode::BattleRoyale));
  ASSERT_EQ(game.Build(), "");
  Scene& scene = game.scene();
  ReplayKeeper keeper(scene, AppPaths::SourceAssetsDir(), ReplayStore(data.path()));
  Autopilot autopilot(AutopilotOptions{2, true});
  UiEvents& ui = *scene.GetSystem<UiEvents>();
  bool pressed = false;
  std::string caption;
  // The limit of 20000 frames of 0.02 s is 400 seconds of game time, so a match that never ends
  // fails the test and does not hang it.
  for (int frame = 0; keeper.lastFile().empty() && frame < 20000; ++frame) {
    autopilot.BeforeFrame(scene, 0.02);
    // On the first frame the end or defeat card shows, before the autopilot goes on.
    if (!pressed && ui.Press("KeepReplayButton")) {
      pressed = true;
      const GameObject* button = scene.FindActive("KeepReplayButton");
      ASSERT_NE(button, nullptr);
      caption = button->GetComponentInChildren<StaticLocalizedText>()->GetComponent<Text>()->text;
      EXPECT_FALSE(ui.Press("KeepReplayButton")) << "pressed once, it waits for the next match";
    }
    keeper.BeforeFrame();
    game.Frame(0.02);
    keeper.AfterFrame();
  }
  ASSERT_TRUE(pressed);
  EXPECT_EQ(caption, "Replay kept");
  ASSERT_FALSE(keeper.lastFile().empty());
  // A second store on the same folder sees only what is on disk, not what the keeper remembers.
  const ReplayStore store(data.path());
  EXPECT_TRUE(std::filesystem::exists(store.keptFolder() / keeper.lastFile()));
  EXPECT_TRUE(store.Recent().empty()) << "moved, not copied";
  EXPECT_EQ(keeper.failed(), 0);
}

TEST(Replay, TheCommandTakesAFileThatIsThereAndJsonOnlyHeadless) {
  const TempFolder folder;
  // Parsing asks only that the file is there, so an empty one will do; its content is judged when
  // the replay is run, at the end of this test.
  const std::string file = (folder.path() / "replay-000001.json").string();
  std::FILE* made = std::fopen(file.c_str(), "w");
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  const auto parse = [](std::vector<const char*> args) {
    // The program's name takes the first place, as in a real argv.
    args.insert(args.begin(), "whirl");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
  };
  const CommandLine headless = parse({"replay", file.c_str(), "--headless", "--json"});
  ASSERT_TRUE(headless.options && headless.options->replay);
  EXPECT_EQ(headless.options->replay->file, file);
  EXPECT_TRUE(headless.options->replay->headless && headless.options->replay->json);
  const CommandLine windowJson = parse({"replay", file.c_str(), "--json"});
  EXPECT_EQ(windowJson.exitCode, 2);
  EXPECT_NE(windowJson.error.find("--json needs --headless"), std::string::npos);
  EXPECT_EQ(parse({"replay", "/no/such/replay.json", "--headless"}).exitCode, 2);
  EXPECT_EQ(RunReplay({folder.path() / "replay-000001.json", true, true, {}}), 2)
      << "an empty file is refused";
}

}  // namespace
}  // namespace whirl
