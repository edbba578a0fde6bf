// One fixed step of a 10-spinner Battle Royale with the whole game logic (spinners' steering,
// contacts, rage, registry, tweens, routines, HUD) beside a raw Bullet replay of the same bodies:
// their shapes, masses, poses and velocities recorded when the step's timing starts, put into a
// plain btDiscreteDynamicsWorld and stepped as often. Also the worst step against the median over
// whole matches with breaks, and the heap allocations per fixed step once the game has warmed up.
//
// Each timed stretch is a fresh game played by the autopilot into steady play (a second after
// "Go!", all ten spinners in) and then `stretchSteps` frames of exactly one fixed step. Only the
// frames are timed; the autopilot's input is not.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace whirl::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double intoPlay = 1.0;  // seconds after "Go!": the start push is over, nobody is out yet
constexpr int stretchSteps = 250;  // 5 s of play, before the arena starts shrinking at 10 s

// --- the raw replay -----------------------------------------------------------------------

// One collision object of the game's Bullet world as it stood.
struct BodyRecord {
  btCollisionShape* shape;  // the game's own, which outlives the replay
  bool rigid;
  btScalar mass;
  btVector3 inertia, linear, angular, linearFactor, angularFactor, gravity;
  btTransform pose;
  btScalar friction, restitution, rollingFriction, linearDamping, angularDamping;
  int flags, activation, group, mask;
};

std::vector<BodyRecord> Record(const btDiscreteDynamicsWorld& world) {
  std::vector<BodyRecord> records;
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject* object = objects[i];
    BodyRecord r{};
    r.shape = const_cast<btCollisionShape*>(object->getCollisionShape());
    r.pose = object->getWorldTransform();
    r.friction = object->getFriction();
    r.restitution = object->getRestitution();
    r.rollingFriction = object->getRollingFriction();
    r.flags = object->getCollisionFlags();
    r.activation = object->getActivationState();
    r.group = object->getBroadphaseHandle()->m_collisionFilterGroup;
    r.mask = object->getBroadphaseHandle()->m_collisionFilterMask;
    if (const btRigidBody* body = btRigidBody::upcast(object)) {
      r.rigid = true;
      const btScalar inverse = body->getInvMass();
      r.mass = inverse > 0 ? 1 / inverse : 0;
      const btVector3& d = body->getInvInertiaDiagLocal();
      r.inertia = btVector3(d.x() > 0 ? 1 / d.x() : 0, d.y() > 0 ? 1 / d.y() : 0, d.z() > 0 ? 1 / d.z() : 0);
      r.linear = body->getLinearVelocity();
      r.angular = body->getAngularVelocity();
      r.linearFactor = body->getLinearFactor();
      r.angularFactor = body->getAngularFactor();
      r.gravity = body->getGravity();
      r.linearDamping = body->getLinearDamping();
      r.angularDamping = body->getAngularDamping();
    }
    records.push_back(r);
  }
  return records;
}

struct RawReplay {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  RawReplay(const std::vector<BodyRecord>& records, const btVector3& gravity) {
    world.setGravity(gravity);
    world.setForceUpdateAllAabbs(false);  // as the game's world does
    for (const BodyRecord& r : records) {
      if (r.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(r.mass, nullptr, r.shape, r.inertia);
        info.m_startWorldTransform = r.pose;
        info.m_friction = r.friction;
        info.m_restitution = r.restitution;
        info.m_rollingFriction = r.rollingFriction;
        info.m_linearDamping = r.linearDamping;
        info.m_angularDamping = r.angularDamping;
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(r.flags);
        body->setLinearFactor(r.linearFactor);
        body->setAngularFactor(r.angularFactor);
        world.addRigidBody(body.get(), r.group, r.mask);
        body->setGravity(r.gravity);
        body->setLinearVelocity(r.linear);
        body->setAngularVelocity(r.angular);
        body->forceActivationState(r.activation);
        objects.push_back(std::move(body));
      } else {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(r.shape);
        object->setWorldTransform(r.pose);
        object->setCollisionFlags(r.flags);
        object->setFriction(r.friction);
        object->setRestitution(r.restitution);
        world.addCollisionObject(object.get(), r.group, r.mask);
        objects.push_back(std::move(object));
      }
    }
  }
  ~RawReplay() {
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
  void Step() { world.stepSimulation(static_cast<btScalar>(Time::fixedDeltaTime()), 0); }
};

// --- one stretch of steady play -------------------------------------------------------------

// A fresh game in steady play, and the raw replay of its bodies as they stand now.
struct Stretch {
  std::unique_ptr<HeadlessGame> game;
  std::unique_ptr<RawReplay> raw;
  std::size_t spinners = 0;

  explicit Stretch(std::uint32_t seed) : game(std::make_unique<HeadlessGame>(GameMode::BattleRoyale, seed)) {
    if (!game->StartMatch(intoPlay)) return;
    spinners = SpinnersInPlay();
    const btDiscreteDynamicsWorld& world = game->scene.GetSystem<PhysicsWorld>()->bulletWorld();
    raw = std::make_unique<RawReplay>(Record(world), world.getGravity());
  }
  ~Stretch() {
    raw.reset();  // it holds the game's shapes
    game.reset();
  }
  bool ok() const { return raw != nullptr; }
};

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds of `steps` game frames, the autopilot's input left out.
double TimeGame(HeadlessGame& game, int steps) {
  SteadyClock::duration spent{};
  for (int i = 0; i < steps; ++i) {
    game.Steer();
    const auto start = SteadyClock::now();
    game.Frame();
    spent += SteadyClock::now() - start;
  }
  return Seconds(spent);
}

double TimeRaw(RawReplay& raw, int steps) {
  const auto start = SteadyClock::now();
  for (int i = 0; i < steps; ++i) raw.Step();
  return Seconds(SteadyClock::now() - start);
}

// --- benchmarks ---------------------------------------------------------------------------

std::uint32_t nextSeed = 1;

/// Times `step` of one stretch per iteration, a fresh stretch every `stretchSteps` iterations;
/// `spinners` is the last stretch's count.
template <class TimeOneStep>
void TimeStretches(benchmark::State& state, TimeOneStep step, std::size_t* spinners = nullptr) {
  std::optional<Stretch> stretch;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      stretch.reset();
      stretch.emplace(nextSeed++);
      if (!stretch->ok()) {
        state.SkipWithError("the game did not reach steady play");
        break;
      }
      if (spinners) *spinners = stretch->spinners;
      left = stretchSteps;
    }
    state.SetIterationTime(step(*stretch));
    --left;
  }
}

void BM_GameStep(benchmark::State& state) {
  std::size_t spinners = 0;
  TimeStretches(state, [](Stretch& s) { return TimeGame(*s.game, 1); }, &spinners);
  state.counters["spinners"] = static_cast<double>(spinners);
}
BENCHMARK(BM_GameStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RawBulletReplay(benchmark::State& state) {
  TimeStretches(state, [](Stretch& s) { return TimeRaw(*s.raw, 1); });
}
BENCHMARK(BM_RawBulletReplay)->UseManualTime()->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both sides of the same stretches, one after the other, so that a busy machine slows both alike.
void InterleavedRatio(int rounds) {
  std::vector<double> game, raw, ratios;
  for (int round = 0; round < rounds; ++round) {
    Stretch stretch(1000 + static_cast<std::uint32_t>(round));
    if (!stretch.ok()) continue;
    raw.push_back(TimeRaw(*stretch.raw, stretchSteps) / stretchSteps * 1e6);
    game.push_back(TimeGame(*stretch.game, stretchSteps) / stretchSteps * 1e6);
    ratios.push_back(game.back() / raw.back());
  }
  std::printf("\nper fixed step over %zu stretches: game %.2f us, raw Bullet replay %.2f us, median ratio %.3f"
              " (goal <= 1.25)\n",
              ratios.size(), Median(game), Median(raw), Median(ratios));
}

// Every step of whole matches, the breaks and the arena's shrink included, from "Go!" to the end.
void WorstStep(int matches) {
  std::vector<double> steps;
  for (int match = 0; match < matches; ++match) {
    HeadlessGame game(GameMode::BattleRoyale, 2000 + static_cast<std::uint32_t>(match));
    if (!game.StartMatch(0.0)) continue;
    while (GameInPlay()) steps.push_back(TimeGame(game, 1));
  }
  const double median = Median(steps);
  const double worst = steps.empty() ? 0.0 : *std::max_element(steps.begin(), steps.end());
  std::printf("over %d matches with breaks (%zu steps): median step %.2f us, worst %.2f us, worst/median %.2f"
              " (goal <= 3)\n",
              matches, steps.size(), median * 1e6, worst * 1e6, median > 0 ? worst / median : 0.0);
}

// A first match warms the game up (pools, pieces, effects); the second counts.
void AllocationsPerStep() {
  HeadlessGame game(GameMode::BattleRoyale, 3000);
  if (!game.StartMatch(0.0)) return;
  game.PlayUntil(GameInMenu, 300.0);
  game.PlayUntil(GameInPlay, 30.0);
  game.PlayFor(intoPlay);
  long long steady = 0, whole = 0;
  int steadySteps = 0, wholeSteps = 0;
  while (GameInPlay()) {
    game.Steer();
    const long long before = whirl::bench::AllocationCount();
    game.Frame();
    const long long spent = whirl::bench::AllocationCount() - before;
    whole += spent;
    ++wholeSteps;
    if (wholeSteps <= stretchSteps) {
      steady += spent;
      ++steadySteps;
    }
  }
  std::printf("heap allocations per fixed step after a warm-up match: %.3f in steady play (%d steps),"
              " %.3f over the rest of the match with its breaks (%d steps) (goal 0)\n",
              steadySteps ? static_cast<double>(steady) / steadySteps : 0.0, steadySteps,
              wholeSteps ? static_cast<double>(whole) / wholeSteps : 0.0, wholeSteps);
}

// For bench/callgrind: one stretch's steps of one side, each step in a call of its own that the
// script counts instructions in (the game's boot and the autopilot stay out of the count).
[[gnu::noinline]] void CountedGameFrame(HeadlessGame& game) { game.Frame(); }
[[gnu::noinline]] void CountedRawStep(RawReplay& raw) { raw.Step(); }

int CountOneSide(std::string_view side) {
  Stretch stretch(1000);
  if (!stretch.ok()) return 1;
  for (int i = 0; i < stretchSteps; ++i) {
    if (side == "game") {
      stretch.game->Steer();
      CountedGameFrame(*stretch.game);
    } else {
      CountedRawStep(*stretch.raw);
    }
  }
  return 0;
}

}  // namespace
}  // namespace whirl::bench

int main(int argc, char** argv) {
  // `game_step_bench --count game|raw`: only that side's steps, for a run under callgrind.
  if (argc == 3 && std::string_view(argv[1]) == "--count") {
    whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);
    const std::string_view side = argv[2];
    if (side != "game" && side != "raw") return 2;
    return whirl::bench::CountOneSide(side);
  }
  whirl::bench::CountBulletAllocations();
  whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);  // a line per event would cost more than the steps
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  whirl::bench::InterleavedRatio(20);
  whirl::bench::WorstStep(5);
  whirl::bench::AllocationsPerStep();
  benchmark::Shutdown();
  return 0;
}
