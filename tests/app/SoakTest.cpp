// Many whole matches in one run, through the real flow: after every Continue the record on disk
// is whole and moved by the rules, the match left nothing behind in the scene or the physics
// world, and the heap and the open files do not creep up from match to match.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Simulate.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "progression/ProgressManager.h"
#include "spinners/Parts.h"
#include "spinners/PlayersManager.h"

#include <btBulletDynamicsCommon.h>

namespace whirl {
namespace {

using Json = nlohmann::ordered_json;

/// Matches per mode. Three opponents keep the matches short; the count keeps the debug run of
/// all three modes within a few minutes.
constexpr int matchesPerMode = 50;

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return Json::parse(in, nullptr, false);
}

/// The save keeps the shipped record's keys in the shipped order, in every nested object.
void ExpectSameKeyOrder(const Json& saved, const Json& shipped, const std::string& where) {
  ASSERT_TRUE(saved.is_object()) << where;
  std::vector<std::string> savedKeys, shippedKeys;
  for (const auto& [key, value] : saved.items()) savedKeys.push_back(key);
  for (const auto& [key, value] : shipped.items()) shippedKeys.push_back(key);
  EXPECT_EQ(savedKeys, shippedKeys) << where;
  for (const auto& [key, value] : shipped.items())
    if (value.is_object() && saved.contains(key)) ExpectSameKeyOrder(saved[key], value, where + "." + key);
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

std::size_t OpenFiles() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

struct Counters {
  int coins = 0;
  int wins = 0;
  int kills = 0;
  int attempts = 0;
};

Counters CountersOf(const Json& record) {
  return {record.value("coin", 0), record.value("winCount", 0), record.value("killCount", 0),
          record.value("attemptCount", 0)};
}

/// The last quarter's peak may be at most 1 % above the first quarter's.
void ExpectFlat(const std::vector<std::size_t>& samples, const char* what) {
  ASSERT_GE(samples.size(), 4u);
  const std::size_t quarter = samples.size() / 4;
  const std::size_t first = *std::max_element(samples.begin(), samples.begin() + quarter);
  const std::size_t last = *std::max_element(samples.end() - quarter, samples.end());
  EXPECT_LE(static_cast<double>(last), static_cast<double>(first) * 1.01) << what << ": " << first << " -> " << last;
}

/// Every Continue leaves the menu's own objects and no more, but each one also picks another
/// arena look (an environment with or without a collider, the player's spinner in the menu), so
/// the level moves by one or two between matches. Anything a match leaves behind lifts the floor:
/// the last quarter's lowest count may not pass the first quarter's highest.
void ExpectNoMoreThanAtFirst(const std::vector<std::size_t>& samples, const char* what) {
  ASSERT_GE(samples.size(), 4u);
  const std::size_t quarter = samples.size() / 4;
  const std::size_t first = *std::max_element(samples.begin(), samples.begin() + quarter);
  const std::size_t last = *std::min_element(samples.end() - quarter, samples.end());
  EXPECT_LE(last, first) << what << ": the first quarter's peak " << first << ", the last quarter's floor " << last;
}

class Soak : public ::testing::TestWithParam<GameMode> {};

TEST_P(Soak, ManyMatchesLeaveTheRecordRightAndNothingBehind) {
  const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) /
                                     ("whirl-soak-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(static_cast<int>(GetParam())));
  std::filesystem::remove_all(data);
  const AppPaths paths = AppPaths::Resolve(data, AppPaths::SourceAssetsDir());
  ASSERT_TRUE(paths.ok()) << paths.error();
  const Json shipped = ReadJson(paths.assetsDir() / "playerData.json");
  ASSERT_TRUE(shipped.is_object());
  const std::filesystem::path save = paths.dataDir() / "playerData.json";

  SimulateOptions options;
  options.matches = matchesPerMode;
  options.mode = GetParam();
  options.opponents = 3;
  options.seed = 20 + static_cast<std::uint64_t>(GetParam());

  Counters previous = CountersOf(shipped);
  std::vector<std::size_t> objects, collisionObjects, constraints, heap, files;
  LogCapture log;
  // Read and dropped after every match, so the capture does not grow the heap it measures.
  const auto expectNoErrorLogged = [&log] {
    for (const LogLine& line : log.lines())
      if (line.level == LogLevel::Error) ADD_FAILURE() << "error logged: [" << line.tag << "] " << line.message;
    log.Clear();
  };
  options.afterContinue = [&](Scene& scene, const MatchResult& match) {
    SCOPED_TRACE(::testing::Message() << "after match " << match.index);
    expectNoErrorLogged();

    const Json record = ReadJson(save);
    ASSERT_TRUE(record.is_object()) << "the save does not parse";
    ExpectSameKeyOrder(record, shipped, "record");
    const Counters now = CountersOf(record);
    EXPECT_EQ(now.attempts, previous.attempts + 1);
    EXPECT_EQ(now.wins, previous.wins + (match.playerWon ? 1 : 0));
    EXPECT_EQ(now.kills, previous.kills + match.playerKills);
    ASSERT_NE(ProgressManager::Instance, nullptr);
    EXPECT_EQ(now.coins, previous.coins + ProgressManager::Instance->coinEarnedInGame);
    previous = now;

    const PlayersManager* registry = PlayersManager::Instance;
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->players.size(), 1u);
    EXPECT_EQ(registry->players[0].Get(), registry->currentPlayer.Get());
    EXPECT_TRUE(registry->spinnerChunks.empty());
    const GameObject* chunks = scene.Find("Chunks");
    ASSERT_NE(chunks, nullptr);
    EXPECT_TRUE(chunks->transform().children().empty());

    // Flying pieces, sparks and confetti end on their own timers, which may outlast the end
    // screen: the menu idles until the longest has run out before the scene is counted.
    scene.Advance(Parts::lifetime + 1.0, simulateFrame);
    const PhysicsWorld* physics = scene.GetSystem<PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    objects.push_back(scene.objectCount());
    collisionObjects.push_back(static_cast<std::size_t>(physics->collisionObjectCount()));
    constraints.push_back(static_cast<std::size_t>(physics->bulletWorld().getNumConstraints()));
    heap.push_back(HeapInUse());
    files.push_back(OpenFiles());
  };

  Log::SetConsoleLevel(LogLevel::Warn);
  const SimulateReport report = Simulate(options, paths);
  Log::SetConsoleLevel(LogLevel::Info);
  std::filesystem::remove_all(data);
  expectNoErrorLogged();

  EXPECT_EQ(report.error, "");
  EXPECT_EQ(static_cast<int>(report.matches.size()), matchesPerMode);
  ASSERT_EQ(static_cast<int>(heap.size()), matchesPerMode);
  ExpectNoMoreThanAtFirst(objects, "live scene objects");
  ExpectNoMoreThanAtFirst(collisionObjects, "collision objects");
  // No joint outlives its match, whatever the look.
  EXPECT_EQ(std::count(constraints.begin(), constraints.end(), constraints.front()),
            static_cast<std::ptrdiff_t>(constraints.size()));
  ExpectFlat(heap, "heap in use");
  ExpectFlat(files, "open file descriptors");
  // Whether the scene's teardown left an object alive cannot be seen from here: the scene and its
  // count go away together inside Simulate, and it keeps no count that outlives it.
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Soak,
                         ::testing::Values(GameMode::BattleRoyale, GameMode::Crown, GameMode::KingOfTheHill),
                         [](const ::testing::TestParamInfo<GameMode>& param) {
                           switch (param.param) {
                             case GameMode::BattleRoyale: return std::string("BattleRoyale");
                             case GameMode::Crown: return std::string("Crown");
                             case GameMode::KingOfTheHill: return std::string("KingOfTheHill");
                           }
                           return std::string("Other");
                         });

}  // namespace
}  // namespace whirl
