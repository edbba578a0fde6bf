// `whirl simulate`: whole matches through the game's own flow on the autopilot, the same seed
// giving the same matches, each mode ending by its rule, and bad arguments refused.
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "app/Simulate.h"
#include "data/DataManager.h"
#include "data/PlayerDataJson.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

/// Plays on a fresh record each time, so runs with the same options start from the same state.
SimulateReport Play(SimulateOptions options) {
  const TempFolder data;
  const SimulateReport report =
      Simulate(options, AppPaths::Resolve(data.path(), AppPaths::SourceAssetsDir()));
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(static_cast<int>(report.matches.size()), options.matches);
  return report;
}

SimulateOptions Small(std::uint64_t seed, GameMode mode = GameMode::BattleRoyale) {
  SimulateOptions options;
  options.matches = 2;
  options.mode = mode;
  options.opponents = 4;
  options.seed = seed;
  return options;
}

nlohmann::json Matches(const SimulateReport& report) {
  return nlohmann::json::parse(SimulateJson(report))["matches"];
}

TEST(Simulate, TheSameSeedPlaysTheSameMatchesAndAnotherSeedOthers) {
  const nlohmann::json first = Matches(Play(Small(7)));
  EXPECT_EQ(Matches(Play(Small(7))).dump(), first.dump());
  EXPECT_NE(Matches(Play(Small(8))).dump(), first.dump());
  // The document carries what a reader needs for each spinner.
  const nlohmann::json& spinner = first[0]["spinners"][0];
  EXPECT_EQ(spinner["controller"], "player");
  for (const char* key : {"name", "aiType", "baseType", "rank", "kills", "experience"})
    EXPECT_TRUE(spinner.contains(key)) << key;
  EXPECT_EQ(first[0]["spinners"].size(), 5u);
}

TEST(Simulate, EveryMatchEndsByItsModesRuleAndReportsItsModesStory) {
  for (const GameMode mode : {GameMode::BattleRoyale, GameMode::Crown, GameMode::KingOfTheHill}) {
    const SimulateReport report = Play(Small(3, mode));
    // Only Crown lists its Kings and only King of the Hill the hill's experience.
    const nlohmann::json first = Matches(report)[0];
    EXPECT_EQ(first.contains("kingChanges"), mode == GameMode::Crown);
    EXPECT_EQ(first["spinners"][0].contains("hillExperience"), mode == GameMode::KingOfTheHill);
    int hill = 0;
    for (const MatchResult& match : report.matches) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " match " << match.index);
      EXPECT_EQ(match.mode, mode);
      const bool playerOut = match.playerRank > 0;
      int standing = 0;
      for (const SpinnerResult& spinner : match.spinners) standing += spinner.rank == 0 ? 1 : 0;
      switch (mode) {
        case GameMode::BattleRoyale:
          // One spinner left, and it is the winner; or the player went out and no winner is named.
          if (playerOut) {
            EXPECT_FALSE(match.winner);
            EXPECT_FALSE(match.playerWon);
          } else {
            EXPECT_EQ(standing, 1);
            ASSERT_TRUE(match.winner);
            EXPECT_TRUE(match.winner->player);
            EXPECT_TRUE(match.playerWon);
          }
          break;
        case GameMode::Crown: {
          EXPECT_DOUBLE_EQ(match.gameSeconds, 60.0);  // the clock, whoever broke meanwhile
          EXPECT_TRUE(match.winner) << "the King, or the most experienced while the crown lies free";
          double before = 0.0;
          for (const KingChange& king : match.kingChanges) {
            EXPECT_GT(king.seconds, before);
            EXPECT_LE(king.seconds, match.gameSeconds);
            before = king.seconds;
            EXPECT_TRUE(std::ranges::any_of(match.spinners, [&](const SpinnerResult& s) {
              return s.name == king.name && s.player == king.player;
            })) << king.name;
          }
          break;
        }
        case GameMode::KingOfTheHill:
          if (!playerOut)
            EXPECT_DOUBLE_EQ(match.gameSeconds, 60.0);
          else
            EXPECT_LT(match.gameSeconds, 60.0);
          for (const SpinnerResult& spinner : match.spinners) {
            EXPECT_GE(spinner.hillExperience, 0);
            EXPECT_LE(spinner.hillExperience, spinner.experience) << spinner.name;
            hill += spinner.hillExperience;
          }
          break;
      }
    }
    if (mode == GameMode::KingOfTheHill) {
      EXPECT_GT(hill, 0) << "the hill awarded nobody";
    }
  }
}

// The throughput figures are the matches' own, from the first press of play to the last Continue;
// the boot before it is timed apart.
// Crown brings broken spinners back under the same name while their old bodies lie where they
// fell: each spinner is listed once, and each break credits its killer once (seed 6 at the top
// difficulty once credited a spinner thousands of kills, two old bodies taking turns at a line).
// Names are drawn with repeats, so the count of lines says it, not their names.
TEST(Simulate, CrownListsEachSpinnerOnceAndCountsEachBreakOnce) {
  SimulateOptions options;
  options.matches = 2;
  options.mode = GameMode::Crown;
  options.opponents = 9;
  options.difficulty = 7;
  options.seed = 6;
  const SimulateReport report = Play(options);
  for (const MatchResult& match : report.matches) {
    EXPECT_EQ(match.spinners.size(), 10u) << "a spinner listed twice, or one left out";
    int kills = 0;
    for (const SpinnerResult& spinner : match.spinners) kills += spinner.kills;
    // Far more than a 60 s match can hold; the fault gave thousands.
    EXPECT_LT(kills, 200);
  }
}

TEST(Simulate, ThroughputIsTheMatchesWithTheBootApart) {
  SimulateOptions options = Small(4);
  options.matches = 1;
  const SimulateReport report = Play(options);
  ASSERT_EQ(report.matches.size(), 1u);
  EXPECT_GT(report.bootWallSeconds, 0.0);
  EXPECT_GT(report.matchWallSeconds, 0.0);
  EXPECT_NEAR(report.bootWallSeconds + report.matchWallSeconds, report.wallSeconds, 1e-9);
  // The match lies inside the window and the boot's frames outside it; one fixed step a frame.
  EXPECT_GE(report.matchGameSeconds, report.matches[0].gameSeconds);
  EXPECT_LT(report.matchGameSeconds, report.gameSeconds);
  EXPECT_EQ(report.matchFixedSteps, std::llround(report.matchGameSeconds / simulateFrame));

  const nlohmann::json summary = nlohmann::json::parse(SimulateJson(report))["summary"];
  EXPECT_DOUBLE_EQ(summary["gameSecondsPerWallSecond"].get<double>(),
                   report.matchGameSeconds / report.matchWallSeconds);
  EXPECT_DOUBLE_EQ(summary["fixedStepsPerSecond"].get<double>(),
                   static_cast<double>(report.matchFixedSteps) / report.matchWallSeconds);
  EXPECT_DOUBLE_EQ(summary["bootWallSeconds"].get<double>(), report.bootWallSeconds);
  EXPECT_DOUBLE_EQ(summary["wallSeconds"].get<double>(), report.wallSeconds);
  const std::string text = SimulateText(report);
  EXPECT_NE(text.find(fmt::format("throughput: {:.1f} game s in {:.2f} wall s", report.matchGameSeconds,
                                  report.matchWallSeconds)),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(fmt::format("\nboot: {:.0f} ms\n", 1000.0 * report.bootWallSeconds)), std::string::npos)
      << text;
}

// What the matches pay is the record's coins from each match's start to its Continue, and the
// summary turns it into the matches that buy every coin skin of the catalogue.
TEST(Simulate, EachMatchReportsTheCoinsItPaidAndTheSummaryTheMatchesForEveryCoinSkin) {
  SimulateOptions options = Small(4);
  options.matches = 3;
  long long paid = 0;
  int before = -1;
  options.afterContinue = [&](Scene&, const MatchResult& match) {
    const int coins = DataManager::Instance->GetCoinCount();
    if (before >= 0) {
      EXPECT_EQ(coins - before, match.coinsEarned) << "match " << match.index;
    }
    before = coins;
  };
  const SimulateReport report = Play(options);
  ASSERT_EQ(report.matches.size(), 3u);
  for (const MatchResult& match : report.matches) {
    EXPECT_GT(match.coinsEarned, 0) << "every match pays something";
    paid += match.coinsEarned;
  }
  EXPECT_EQ(report.coinSkinsPrice, 250 + 500 + 1000 + 2000) << "the shipped coin skins";
  const nlohmann::json summary = nlohmann::json::parse(SimulateJson(report))["summary"];
  EXPECT_EQ(summary["coinsEarned"].get<long long>(), paid);
  EXPECT_EQ(summary["matchesToBuyCoinSkins"].get<int>(),
            static_cast<int>(std::ceil(report.coinSkinsPrice / (static_cast<double>(paid) / 3.0))));
}

// The autopilot plays better than an idle finger: over the same seeded matches it breaks more
// opponents and places better (a spinner that never broke is first).
TEST(Simulate, TheChasingAutopilotOutplaysAnIdleOne) {
  const auto tally = [](int level) {
    SimulateOptions options = Small(11);
    options.matches = 3;
    options.autopilot = level;
    int kills = 0, placings = 0;
    for (const MatchResult& match : Play(options).matches) {
      kills += match.playerKills;
      placings += match.playerRank == 0 ? 1 : match.playerRank;
    }
    return std::pair(kills, placings);
  };
  const auto [idleKills, idlePlacings] = tally(0);
  const auto [chaseKills, chasePlacings] = tally(2);
  EXPECT_GT(chaseKills, idleKills);
  EXPECT_LT(chasePlacings, idlePlacings);
}

// Every number of the record at the top of an int, the next day and the tournament's end in 2099:
// the matches play through (in the sanitized build an overflow aborts them), each count they add
// to stays at the top, and the level stays at the highest whose requirement fits.
TEST(Simulate, ARecordAtTheLimitsPlaysOnAndEveryCountStaysAtTheTop) {
  const TempFolder data;
  std::filesystem::copy_file(WHIRL_LIMITS_RECORD, data.path() / "playerData.json");
  SimulateOptions options = Small(3);
  options.matches = 3;
  options.difficulty = 1;  // so that the player wins, and its wins and crowns are counted too
  LogCapture log;
  const SimulateReport report =
      Simulate(options, AppPaths::Resolve(data.path(), AppPaths::SourceAssetsDir()));
  ASSERT_EQ(report.error, "");
  ASSERT_EQ(report.matches.size(), 3u);
  EXPECT_TRUE(std::ranges::any_of(report.matches, &MatchResult::playerWon));
  EXPECT_TRUE(
      log.Contains("The stored \"level\" 2147483647 is out of range; it is read as 214748363", "Data"));

  const PlayerDataParse saved = PlayerDataJson::Parse(data.ReadFile("playerData.json"));
  ASSERT_TRUE(saved.record) << saved.problem;
  const PlayerData& r = *saved.record;
  for (const auto& [key, value] :
       {std::pair{"openCount", r.openCount}, std::pair{"attemptCount", r.attemptCount},
        std::pair{"gold", r.gold}, std::pair{"coin", r.coin}, std::pair{"experience", r.experience},
        std::pair{"totalExperienceEarned", r.totalExperienceEarned}, std::pair{"killCount", r.killCount},
        std::pair{"winCount", r.winCount}, std::pair{"participated", r.tournamentData.participated}})
    EXPECT_EQ(value, INT_MAX) << key;
  EXPECT_EQ(r.level, PlayerData::maxLevel);
  EXPECT_EQ(r.nextDay, "2026-03-03 00:00:00") << "the midnight after the run's morning";
}

TEST(Simulate, ABadArgumentGivesOneMessageAndExitCode2) {
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  for (const Case& c : std::vector<Case>{{{"--matches", "0"}, "--matches"},
                                         {{"--matches", "1", "--difficulty", "9"}, "--difficulty"},
                                         {{"--matches", "1", "--mode", "chess"}, "chess"},
                                         {{"--matches", "1", "--autopilot", "4"}, "--autopilot"},
                                         {{"--matches", "1", "--opponents", "-2"}, "--opponents"},
                                         {{"--mode", "crown"}, "--matches"},
                                         {{"--matches", "1", "--seeds", "5..2"}, "--seeds"},
                                         {{"--matches", "1", "--seeds", "1..2", "--seed", "3"}, "--seed"},
                                         {{"merge"}, "FILE"}}) {
    std::vector<std::string> arguments{"simulate"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = testing::RunProcess(WHIRL_BINARY, arguments);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find(c.mentions), std::string::npos) << result.output;
  }
}

// Through the binary: one JSON document on stdout, and no record left behind.
TEST(Simulate, TheCommandPrintsOneJsonDocument) {
  const auto result = testing::RunProcess(
      WHIRL_BINARY,
      {"simulate", "--matches", "1", "--opponents", "2", "--seed", "5", "--json", "--mode", "battle-royale"},
      {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const nlohmann::json document = nlohmann::json::parse(result.output, nullptr, false);
  ASSERT_FALSE(document.is_discarded()) << result.output;
  EXPECT_EQ(document["seed"], 5);
  EXPECT_EQ(document["mode"], "battle-royale");
  EXPECT_EQ(document["matches"].size(), 1u);
  EXPECT_EQ(document["summary"]["matches"], 1);
  EXPECT_GT(document["summary"]["fixedStepsPerSecond"].get<double>(), 0.0);
  EXPECT_GT(document["summary"]["bootWallSeconds"].get<double>(), 0.0);
}

}  // namespace
}  // namespace whirl
