// Many whole matches in one run, through the real flow: after every Continue the record on disk
// is whole and moved by the rules, the match left nothing behind in the scene or the physics
// world, and the heap and the open files do not creep up from match to match; once the run is
// over, nothing it made is still alive.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "AllocationCensus.h"
#include "app/Simulate.h"
#include "arena/Arena.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineFramePool.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/ProgressManager.h"
#include "spinners/Parts.h"
#include "spinners/PlayersManager.h"
#include "ui/MenuManager.h"

#include <btBulletDynamicsCommon.h>

#if defined(__SANITIZE_ADDRESS__)
#define WHIRL_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHIRL_SOAK_ASAN 1
#endif
#endif
#ifdef WHIRL_SOAK_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC ships the sanitizer runtime's allocator statistics without their header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

namespace whirl {
namespace {

using Json = nlohmann::ordered_json;

/// Matches per mode: 50, or WHIRL_SOAK_MATCHES for a long soak (667 gives two thousand in all).
/// Three opponents keep the matches short; the default keeps the debug run of all three modes
/// within a few minutes.
int MatchesPerMode() {
  static const int count = [] {
    const char* asked = std::getenv("WHIRL_SOAK_MATCHES");
    if (!asked) return 50;
    int value = 0;
    const std::string_view text(asked);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
      std::fprintf(stderr, "WHIRL_SOAK_MATCHES=%s is not a count of matches; playing 50\n", asked);
      return 50;
    }
    return value;
  }();
  return count;
}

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

/// The sanitizer's allocator replaces malloc's, whose own figures then read zero.
std::size_t HeapInUse() {
#ifdef WHIRL_SOAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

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
  EXPECT_LE(static_cast<double>(last), static_cast<double>(first) * 1.01)
      << what << ": " << first << " -> " << last;
}

/// Every Continue gives the arena a new look, and what the menu holds depends on it: the
/// environment shown, the obstacle switched on (it has a collider), the player's spinner.
struct Look {
  int environment = -1;
  int obstacle = -1;
  int skin = -1;
  friend bool operator==(const Look&, const Look&) = default;
};

/// The index of the one active child, or -1.
template <class Children>
int ActiveChild(const Children& children) {
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i]->gameObject().activeSelf()) return static_cast<int>(i);
  return -1;
}

Look LookOf() {
  Look look;
  if (GameManager::Instance && GameManager::Instance->environments)
    look.environment = ActiveChild(GameManager::Instance->environments->children());
  if (Arena::current) look.obstacle = ActiveChild(Arena::current->arenaParts);
  if (DataManager::Instance) look.skin = DataManager::Instance->GetSkinID();
  return look;
}

struct SceneCounts {
  std::size_t objects = 0;
  int collisionObjects = 0;
  int constraints = 0;
};

/// The first Continue to a look sets what that look holds; every later one must hold exactly
/// that, so one object or collider left behind by a match fails when its look comes round again.
class BaselineByLook {
 public:
  explicit BaselineByLook(std::size_t looks) { baselines_.reserve(looks); }

  void Expect(const Look& look, const SceneCounts& now) {
    for (const auto& [seen, counts] : baselines_)
      if (seen == look) {
        EXPECT_EQ(now.objects, counts.objects) << "live scene objects";
        EXPECT_EQ(now.collisionObjects, counts.collisionObjects) << "collision objects";
        EXPECT_EQ(now.constraints, counts.constraints) << "constraints";
        ++compared_;
        return;
      }
    baselines_.emplace_back(look, now);
  }
  /// Continues that met a look seen before.
  int compared() const { return compared_; }

 private:
  std::vector<std::pair<Look, SceneCounts>> baselines_;
  int compared_ = 0;
};

/// A "+1" popup of a match's last moment may still be on its way out under the hidden in-game
/// screen when the menu shows: the menu may hold some, none older than one match.
constexpr const char* killPopup = "PlusOne";

void KillPopups(std::vector<ObjectRef>& out) {
  out.clear();
  if (!MenuManager::Instance || !MenuManager::Instance->Screens().hud.widgets.inGameCanvas) return;
  for (const Transform* child :
       MenuManager::Instance->Screens().hud.widgets.inGameCanvas->transform().children())
    if (child->gameObject().name == killPopup) out.emplace_back(&child->gameObject());
}

/// The process's first run fills what stays until exit (the logger, the list of log captures,
/// caches made on first use): one short match before the census keeps that out of its count.
void WarmUp() {
  const TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  SimulateOptions options;
  options.opponents = 3;
  const LogCapture log;
  Log::SetConsoleLevel(LogLevel::Warn);
  const SimulateReport report = Simulate(options, AppPaths::Resolve(data, AppPaths::SourceAssetsDir()));
  Log::SetConsoleLevel(LogLevel::Info);
  std::filesystem::remove_all(data);
  EXPECT_EQ(report.error, "") << "in the warm-up";
}

struct SoakMode {
  const char* name;
  GameMode mode;
};
void PrintTo(const SoakMode& c, std::ostream* os) { *os << c.name; }

class Soak : public ::testing::TestWithParam<SoakMode> {};

TEST_P(Soak, ManyMatchesLeaveTheRecordRightAndNothingBehind) {
  WarmUp();
  const TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  const AppPaths paths = AppPaths::Resolve(data, AppPaths::SourceAssetsDir());
  ASSERT_TRUE(paths.ok()) << paths.error();
  const Json shipped = ReadJson(paths.assetsDir() / "playerData.json");
  ASSERT_TRUE(shipped.is_object());
  const std::filesystem::path save = paths.dataDir() / "playerData.json";

  SimulateOptions options;
  const int matchesPerMode = MatchesPerMode();
  options.matches = matchesPerMode;
  options.mode = GetParam().mode;
  options.opponents = 3;
  options.seed = 20 + static_cast<std::uint64_t>(GetParam().mode);

  Counters previous = CountersOf(shipped);
  BaselineByLook baselines(matchesPerMode);
  int firstConstraints = -1;
  std::vector<std::size_t> heap, files;
  heap.reserve(matchesPerMode);
  files.reserve(matchesPerMode);
  // Room for far more popups than a match's end can leave, so that keeping them allocates nothing
  // the census below would count.
  std::vector<ObjectRef> popups, earlierPopups;
  popups.reserve(64);
  earlierPopups.reserve(64);
  std::optional<LogCapture> log;
  // Read and dropped after every match, so the capture does not grow the heap it measures.
  const auto expectNoErrorLogged = [&log] {
    for (const LogLine& line : log->lines())
      if (line.level == LogLevel::Error)
        ADD_FAILURE() << "error logged: [" << line.tag << "] " << line.message;
    log->Clear();
  };
  options.afterContinue = [&](Scene& scene, const MatchResult& match) {
    // Reading and checking the record is the test's own work, not the run's.
    std::optional<testing::AllocationCensus::Pause> bookkeeping(std::in_place);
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
    bookkeeping.reset();
    scene.Advance(Parts::lifetime + 1.0, simulateFrame);
    const PhysicsWorld* physics = scene.GetSystem<PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    for (const ObjectRef& popup : earlierPopups)
      EXPECT_FALSE(popup) << "a kill popup outlived the match after its own";
    KillPopups(popups);
    std::swap(popups, earlierPopups);
    const int constraints = physics->bulletWorld().getNumConstraints();
    baselines.Expect(
        LookOf(), {scene.objectCount() - earlierPopups.size(), physics->collisionObjectCount(), constraints});
    // No joint outlives its match, whatever the look.
    if (firstConstraints < 0) firstConstraints = constraints;
    EXPECT_EQ(constraints, firstConstraints);
    heap.push_back(HeapInUse());
    files.push_back(OpenFiles());
  };

  Log::SetConsoleLevel(LogLevel::Warn);
  bool played = false;
  {
    // Counts what the run makes from here on, the report included, until all of it is gone.
    const testing::AllocationCensus census;
    {
      log.emplace();
      const SimulateReport report = Simulate(options, paths);
      expectNoErrorLogged();
      log.reset();
      EXPECT_EQ(report.error, "");
      EXPECT_EQ(static_cast<int>(report.matches.size()), matchesPerMode);
      played = report.error.empty();
    }
    // The routines' frame pool keeps finished frames for the next run; given back, it leaves
    // only frames still in use. Once the run's scene is torn down, none of its objects,
    // components or Bullet objects, nor anything else it made, is still alive. Read before any
    // check, whose message would count.
    RoutineFramePool::Trim();
    const std::int64_t heapBlocks = census.heapBlocks(), heapBytes = census.heapBytes();
    const std::int64_t bulletBlocks = census.bulletBlocks();
    if (played) {
      EXPECT_EQ(heapBlocks, 0) << heapBytes << " bytes of the run's heap are still held";
      EXPECT_EQ(bulletBlocks, 0) << "Bullet blocks of the run are still held";
    }
  }
  Log::SetConsoleLevel(LogLevel::Info);
  std::filesystem::remove_all(data);

  ASSERT_EQ(static_cast<int>(heap.size()), matchesPerMode);
  // Most looks come round more than once in a run; the counts were compared at those Continues.
  EXPECT_GE(baselines.compared(), matchesPerMode / 2);
  EXPECT_GT(heap.front(), 0u) << "the heap in use reads zero: this allocator keeps other figures";
  ExpectFlat(heap, "heap in use");
  ExpectFlat(files, "open file descriptors");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Soak,
                         ::testing::Values(SoakMode{"BattleRoyale", GameMode::BattleRoyale},
                                           SoakMode{"Crown", GameMode::Crown},
                                           SoakMode{"KingOfTheHill", GameMode::KingOfTheHill}),
                         [](const ::testing::TestParamInfo<SoakMode>& c) {
                           return std::string(c.param.name);
                         });

}  // namespace
}  // namespace whirl
