// One fixed step of a 10-spinner Battle Royale with the whole game logic (spinners' steering,
// contacts, rage, registry, tweens, routines, HUD) beside a raw Bullet replay of the same bodies:
// their shapes, masses, poses and velocities recorded when the step's timing starts, put into a
// plain btDiscreteDynamicsWorld and stepped as often. Also the worst step of whole matches with
// breaks against raw Bullet's on the same steps, the heap allocations per fixed step once the game
// has warmed up, and the mean step of whole matches of 4 to 80 spinners in each mode.
//
// Each timed stretch is a fresh game played by the autopilot into steady play (a second after
// "Go!", all ten spinners in) and then `stretchSteps` frames of exactly one fixed step. Only the
// frames are timed; the autopilot's input is not.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCylinderContacts.h"

namespace whirl::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double intoPlay = 1.0;   // seconds after "Go!": the start push is over, nobody is out yet
constexpr int stretchSteps = 250;  // 5 s of play, before the arena starts shrinking at 10 s

// --- the raw replay -----------------------------------------------------------------------

// One collision object of the game's Bullet world as it stood when it first appeared.
struct BodyRecord {
  const btCollisionShape* shape;  // the game's own
  bool rigid;
  btScalar mass;
  btVector3 inertia, linearFactor, angularFactor;
  btTransform pose;
  btScalar friction, restitution, rollingFriction, linearDamping, angularDamping;
  int flags, group, mask;
};

BodyRecord RecordOne(const btCollisionObject& object) {
  BodyRecord r{};
  r.shape = object.getCollisionShape();
  r.pose = object.getWorldTransform();
  r.friction = object.getFriction();
  r.restitution = object.getRestitution();
  r.rollingFriction = object.getRollingFriction();
  r.flags = object.getCollisionFlags();
  r.group = object.getBroadphaseHandle()->m_collisionFilterGroup;
  r.mask = object.getBroadphaseHandle()->m_collisionFilterMask;
  if (const btRigidBody* body = btRigidBody::upcast(&object)) {
    r.rigid = true;
    const btScalar inverse = body->getInvMass();
    r.mass = inverse > 0 ? 1 / inverse : 0;
    const btVector3& d = body->getInvInertiaDiagLocal();
    r.inertia = btVector3(d.x() > 0 ? 1 / d.x() : 0, d.y() > 0 ? 1 / d.y() : 0, d.z() > 0 ? 1 / d.z() : 0);
    r.linearFactor = body->getLinearFactor();
    r.angularFactor = body->getAngularFactor();
    r.linearDamping = body->getLinearDamping();
    r.angularDamping = body->getAngularDamping();
  }
  return r;
}

// A copy of one of the game's simple shapes, made when the object is first recorded, so that a
// piece the game has removed (and freed) by the time of the replay can still be replayed; nullptr
// for others (the arena's, which live as long as the game). A broken spinner's frozen body holds
// an empty shape of its own, gone with it.
bool SameSize(const btCollisionShape& a, const btCollisionShape& b) {
  btVector3 minA, maxA, minB, maxB;
  btTransform identity;
  identity.setIdentity();
  a.getAabb(identity, minA, maxA);
  b.getAabb(identity, minB, maxB);
  return (minA - minB).length() <= 1e-4f && (maxA - maxB).length() <= 1e-4f;
}

std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape& shape) {
  if (shape.getShapeType() == EMPTY_SHAPE_PROXYTYPE) return std::make_unique<btEmptyShape>();
  const btVector3 scaling = shape.getLocalScaling();
  std::unique_ptr<btConvexInternalShape> copy;
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    copy = std::make_unique<btSphereShape>(
        static_cast<const btSphereShape&>(shape).getImplicitShapeDimensions().x());
  } else if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE ||
             shape.getShapeType() == CYLINDER_SHAPE_PROXYTYPE) {
    const auto& convex = static_cast<const btConvexInternalShape&>(shape);
    const btVector3 unscaled =
        (convex.getImplicitShapeDimensions() + btVector3(1, 1, 1) * convex.getMargin()) / scaling;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      copy = std::make_unique<btBoxShape>(unscaled);
    } else {
      const int axis = static_cast<const btCylinderShape&>(shape).getUpAxis();
      if (axis == 0)
        copy = std::make_unique<btCylinderShapeX>(unscaled);
      else if (axis == 2)
        copy = std::make_unique<btCylinderShapeZ>(unscaled);
      else
        copy = std::make_unique<btCylinderShape>(unscaled);
    }
    copy->setMargin(convex.getMargin());
  } else {
    return nullptr;
  }
  copy->setLocalScaling(scaling);
  if (!SameSize(shape, *copy)) return nullptr;  // only a copy of the same size will do
  return copy;
}

// What the game's world held for one object as an internal step began (Bullet's pre-tick): after
// the game's own writes and the gravity, before any integration or contact.
struct BodyState {
  std::size_t object;  // index into Trace::objects
  btTransform pose, interpolationPose;
  btVector3 linear, angular, force, torque;
  btCollisionShape* shape;  // a copy of its shape as it stood (a spinner grows), or null: the game's
  int activation;
};

// Every object of the game's world at every step of a stretch, objects that came (a break's
// pieces) and went included: what the replay feeds its own world, so that it meets the same
// contacts as the game did. (The game steers its spinners; bodies left to themselves would drift
// apart and do less work.)
struct Trace {
  struct Object {
    const btCollisionObject* object;
    BodyRecord record;
    bool live;  // in the world at the last capture; a reused address is another object
    std::vector<std::shared_ptr<btCollisionShape>> copies;  // of its shape, each time it changed size
  };
  std::vector<Object> objects;
  std::vector<BodyState> states;
  std::vector<std::size_t> stepStart;  // where each step's states begin in `states`
  long long manifolds = 0;             // contact manifolds the steps began with, summed

  std::size_t steps() const { return stepStart.size(); }
  std::size_t StepEnd(std::size_t step) const {
    return step + 1 < stepStart.size() ? stepStart[step + 1] : states.size();
  }

  void Capture(const btDynamicsWorld& world) {
    stepStart.push_back(states.size());
    const btCollisionObjectArray& array = world.getCollisionObjectArray();
    const std::size_t before = states.size();
    for (int i = 0; i < array.size(); ++i) {
      const btCollisionObject& object = *array[i];
      BodyState s{};
      s.object = Find(object);
      s.pose = object.getWorldTransform();
      s.interpolationPose = object.getInterpolationWorldTransform();
      s.activation = object.getActivationState();
      s.shape = CopyOf(objects[s.object], *object.getCollisionShape());
      if (const btRigidBody* body = btRigidBody::upcast(&object)) {
        s.linear = body->getLinearVelocity();
        s.angular = body->getAngularVelocity();
        s.force = body->getTotalForce();
        s.torque = body->getTotalTorque();
      }
      states.push_back(s);
    }
    for (Object& o : objects) o.live = false;
    for (std::size_t i = before; i < states.size(); ++i) objects[states[i].object].live = true;
    manifolds += world.getDispatcher()->getNumManifolds();
  }

 private:
  // The latest copy of `shape`, made anew when its size changed; null when it cannot be copied.
  static btCollisionShape* CopyOf(Object& o, const btCollisionShape& shape) {
    if (o.copies.empty() || !SameSize(shape, *o.copies.back())) {
      std::unique_ptr<btCollisionShape> copy = CopyShape(shape);
      if (!copy) return nullptr;
      o.copies.push_back(std::move(copy));
    }
    return o.copies.back().get();
  }

  std::size_t Find(const btCollisionObject& object) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i].live && objects[i].object == &object &&
          objects[i].record.shape == object.getCollisionShape())
        return i;
    objects.push_back({&object, RecordOne(object), true, {}});
    return objects.size() - 1;
  }
};

void CaptureTick(btDynamicsWorld* world, btScalar) {
  static_cast<Trace*>(world->getWorldUserInfo())->Capture(*world);
}

// A plain Bullet world with the objects of a trace, stepped as the game's was: at each step it
// holds the objects the game held, and its pre-tick sets them as the game's stood.
struct RawReplay {
  btDefaultCollisionConfiguration configuration;
  SphereCylinderContacts sphereCylinder;  // as the game's world meets spheres and cylinders
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionObject>> objects;  // as Trace::objects
  std::vector<int> inWorld, wanted;
  const Trace& trace;
  std::size_t step = 0;
  long long manifolds = 0;  // as the trace's, for the replay's own steps

  RawReplay(const Trace& recorded, const btVector3& gravity) : trace(recorded) {
    sphereCylinder.Register(dispatcher);
    world.setGravity(gravity);
    world.setForceUpdateAllAabbs(false);  // as the game's world does
    for (const Trace::Object& o : trace.objects) objects.push_back(Build(o));
    inWorld.assign(objects.size(), 0);
    wanted.assign(objects.size(), 0);
    UpdateMembers();  // those of the first step are there before the clock starts
    world.setInternalTickCallback(&ApplyTick, this, true);
  }
  ~RawReplay() {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (inWorld[i]) world.removeCollisionObject(objects[i].get());
  }

  void Step() {
    UpdateMembers();
    world.stepSimulation(static_cast<btScalar>(Time::fixedDeltaTime()), 0);
    ++step;
  }

 private:
  std::unique_ptr<btCollisionObject> Build(const Trace::Object& o) {
    const BodyRecord& r = o.record;
    btCollisionShape* shape =
        o.copies.empty() ? const_cast<btCollisionShape*>(r.shape) : o.copies.front().get();
    if (r.rigid) {
      btRigidBody::btRigidBodyConstructionInfo info(r.mass, nullptr, shape, r.inertia);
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
      body->setGravity(btVector3(0, 0, 0));  // the recorded force holds the game's gravity
      return body;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(r.pose);
    object->setCollisionFlags(r.flags);
    object->setFriction(r.friction);
    object->setRestitution(r.restitution);
    return object;
  }

  // Adds the objects the game held at this step and removes those it no longer did.
  void UpdateMembers() {
    if (step >= trace.steps()) return;
    std::fill(wanted.begin(), wanted.end(), 0);
    for (std::size_t i = trace.stepStart[step]; i < trace.StepEnd(step); ++i)
      wanted[trace.states[i].object] = 1;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (wanted[i] == inWorld[i]) continue;
      const BodyRecord& r = trace.objects[i].record;
      btCollisionObject* object = objects[i].get();
      if (!wanted[i])
        world.removeCollisionObject(object);
      else if (btRigidBody* body = btRigidBody::upcast(object))
        world.addRigidBody(body, r.group, r.mask);
      else
        world.addCollisionObject(object, r.group, r.mask);
      inWorld[i] = wanted[i];
    }
  }

  static void ApplyTick(btDynamicsWorld* w, btScalar) {
    static_cast<RawReplay*>(w->getWorldUserInfo())->Apply();
  }

  void Apply() {
    if (step >= trace.steps()) return;
    manifolds += dispatcher.getNumManifolds();
    for (std::size_t i = trace.stepStart[step]; i < trace.StepEnd(step); ++i) {
      const BodyState& s = trace.states[i];
      btCollisionObject& object = *objects[s.object];
      if (s.shape && object.getCollisionShape() != s.shape) object.setCollisionShape(s.shape);
      btRigidBody* body = btRigidBody::upcast(&object);
      if (body && !body->isStaticOrKinematicObject())
        body->setCenterOfMassTransform(s.pose);
      else
        object.setWorldTransform(s.pose);
      object.setInterpolationWorldTransform(s.interpolationPose);
      if (body) {
        body->setLinearVelocity(s.linear);
        body->setAngularVelocity(s.angular);
        body->clearForces();
        body->applyCentralForce(s.force);
        body->applyTorque(s.torque);
      }
      if (object.getActivationState() != s.activation) object.forceActivationState(s.activation);
    }
  }
};

// Every step of the rest of the game's match as Bullet began it, for a replay.
Trace RecordRestOfMatch(HeadlessGame& recorded) {
  btDiscreteDynamicsWorld& world = recorded.scene().GetSystem<PhysicsWorld>()->bulletWorld();
  Trace trace;
  world.setInternalTickCallback(&CaptureTick, &trace, true);
  while (GameInPlay()) recorded.Play();
  world.setInternalTickCallback(nullptr, nullptr, true);
  return trace;
}

btVector3 Gravity(HeadlessGame& game) {
  return game.scene().GetSystem<PhysicsWorld>()->bulletWorld().getGravity();
}

// --- one stretch of steady play -------------------------------------------------------------

// A fresh game in steady play. For the game's side it is timed from here. For the replay's side it
// first plays the stretch itself, untimed, recording what the replay will follow, and stays alive
// (no longer stepped) only because the replay uses the arena's shapes. The same seed plays the
// same game, so both sides see the same stretch.
enum class Side { game, raw };

struct Stretch {
  std::unique_ptr<HeadlessGame> game;
  std::unique_ptr<Trace> trace;
  std::unique_ptr<RawReplay> raw;
  std::size_t spinners = 0;

  Stretch(std::uint32_t seed, Side side)
      : game(std::make_unique<HeadlessGame>(GameMode::BattleRoyale, seed)) {
    if (!game->StartMatch(intoPlay)) {
      game.reset();
      return;
    }
    spinners = SpinnersInPlay();
    if (side == Side::game) return;
    btDiscreteDynamicsWorld& world = game->scene().GetSystem<PhysicsWorld>()->bulletWorld();
    trace = std::make_unique<Trace>();
    world.setInternalTickCallback(&CaptureTick, trace.get(), true);
    for (int i = 0; i < stretchSteps; ++i) game->Play();
    world.setInternalTickCallback(nullptr, nullptr, true);
    raw = std::make_unique<RawReplay>(*trace, world.getGravity());
  }
  ~Stretch() {
    raw.reset();  // it holds the game's shapes
    game.reset();
  }
  bool ok() const { return game != nullptr; }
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

/// Times `step` of one stretch per iteration, a fresh stretch every `stretchSteps` iterations;
/// `spinners` is the last stretch's count.
template <class TimeOneStep>
void TimeStretches(benchmark::State& state, Side side, TimeOneStep step, std::size_t* spinners = nullptr) {
  std::optional<Stretch> stretch;
  std::uint32_t seed = 1;  // each side, each repetition: the same stretches
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      stretch.reset();
      stretch.emplace(seed++, side);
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
  TimeStretches(
      state, Side::game, [](Stretch& s) { return TimeGame(*s.game, 1); }, &spinners);
  state.counters["spinners"] = static_cast<double>(spinners);
}
// Each stretch costs a game built and played into steady play (and recorded, for the replay), so
// a short minimum time keeps a run of nine repetitions within minutes.
BENCHMARK(BM_GameStep)->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);

void BM_RawBulletReplay(benchmark::State& state) {
  TimeStretches(state, Side::raw, [](Stretch& s) { return TimeRaw(*s.raw, 1); });
}
BENCHMARK(BM_RawBulletReplay)->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);

// Whole matches of `spinners` spinners in a mode, from "Go!" to the end, every step timed, beside
// the same match replayed in plain Bullet: how the cost of a step grows with the crowd. A match of
// more spinners sees more breaks, and Crown more pile-ups at the crown, so Bullet's share grows
// faster than the count; `game_own_us` is what the game adds to it.
void BM_MatchStepBySpinners(benchmark::State& state) {
  const auto mode = static_cast<GameMode>(state.range(0));
  const int opponents = static_cast<int>(state.range(1)) - 1;
  const std::uint32_t seed = 4000;
  double game = 0.0, raw = 0.0;
  std::size_t steps = 0;
  for (auto _ : state) {
    double spent = 0.0;
    std::size_t played = 0;
    {
      HeadlessGame match(mode, seed, {}, opponents);
      if (!match.StartMatch(0.0)) {
        state.SkipWithError("the game did not reach the match");
        return;
      }
      for (; GameInPlay(); ++played) spent += TimeGame(match, 1);
    }
    HeadlessGame recorded(mode, seed, {}, opponents);  // outlives the replay: it uses the arena's shapes
    if (!recorded.StartMatch(0.0)) return;
    const Trace trace = RecordRestOfMatch(recorded);
    RawReplay replay(trace, Gravity(recorded));
    const double rawSpent = TimeRaw(replay, static_cast<int>(trace.steps()));
    state.SetIterationTime(played ? spent / static_cast<double>(played) : 0.0);
    game += spent;
    raw += rawSpent;
    steps += played;
  }
  const double perStepGame = steps ? game / static_cast<double>(steps) * 1e6 : 0.0;
  const double perStepRaw = steps ? raw / static_cast<double>(steps) * 1e6 : 0.0;
  state.counters["raw_us"] = perStepRaw;
  state.counters["game_own_us"] = perStepGame - perStepRaw;
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
// One match a run, always the same one: a repetition plays it again.
BENCHMARK(BM_MatchStepBySpinners)
    ->ArgNames({"mode", "spinners"})
    ->ArgsProduct({{static_cast<int>(GameMode::KingOfTheHill), static_cast<int>(GameMode::Crown),
                    static_cast<int>(GameMode::BattleRoyale)},
                   {4, 10, 20, 40, 80}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both sides of the same stretches, one after the other, so that a busy machine slows both alike.
void InterleavedRatio(int rounds) {
  std::vector<double> game, raw, ratios;
  long long gameManifolds = 0, rawManifolds = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::uint32_t seed = 1000 + static_cast<std::uint32_t>(round);
    double rawStep = 0.0;
    {
      Stretch replay(seed, Side::raw);
      if (!replay.ok()) continue;
      rawStep = TimeRaw(*replay.raw, stretchSteps) / stretchSteps * 1e6;
      gameManifolds += replay.trace->manifolds;
      rawManifolds += replay.raw->manifolds;
    }
    Stretch played(seed, Side::game);
    if (!played.ok()) continue;
    raw.push_back(rawStep);
    game.push_back(TimeGame(*played.game, stretchSteps) / stretchSteps * 1e6);
    ratios.push_back(game.back() / raw.back());
  }
  std::printf(
      "\nper fixed step over %zu stretches: game %.2f us, raw Bullet replay %.2f us, median ratio %.3f"
      " (goal <= 1.25)\n",
      ratios.size(), Median(game), Median(raw), Median(ratios));
  std::printf("contact manifolds at the start of a step, on average: game %.2f, replay %.2f\n",
              ratios.empty() ? 0.0 : static_cast<double>(gameManifolds) / (ratios.size() * stretchSteps),
              ratios.empty() ? 0.0 : static_cast<double>(rawManifolds) / (ratios.size() * stretchSteps));
}

// Every step of whole matches, the breaks and the arena's shrink included, from "Go!" to the end.
// The same seed plays the same match, so each match is played `runs` times and each step keeps
// its fastest time: a shared machine only ever adds to a step (a preemption, an interrupt), and a
// step that is slow every time is slow because of the game. The same matches replayed in a plain
// Bullet world show how much of the spread is the physics' own: pieces flying and sliding after a
// break cost Bullet several times a quiet step.
void WorstStep(int matches, int runs) {
  std::vector<double> steps, rawSteps;
  const auto keepFastest = [](std::vector<double>& fastest, std::size_t step, double spent) {
    if (step < fastest.size())
      fastest[step] = std::min(fastest[step], spent);
    else
      fastest.push_back(spent);
  };
  for (int match = 0; match < matches; ++match) {
    const std::uint32_t seed = 2000 + static_cast<std::uint32_t>(match);
    std::vector<double> fastest;
    for (int run = 0; run < runs; ++run) {
      HeadlessGame game(GameMode::BattleRoyale, seed);
      if (!game.StartMatch(0.0)) break;
      for (std::size_t step = 0; GameInPlay(); ++step) keepFastest(fastest, step, TimeGame(game, 1));
    }
    steps.insert(steps.end(), fastest.begin(), fastest.end());

    HeadlessGame recorded(GameMode::BattleRoyale, seed);  // outlives the replays: they use its arena's shapes
    if (!recorded.StartMatch(0.0)) continue;
    const Trace trace = RecordRestOfMatch(recorded);
    std::vector<double> rawFastest;
    for (int run = 0; run < runs; ++run) {
      RawReplay raw(trace, Gravity(recorded));
      for (std::size_t step = 0; step < trace.steps(); ++step) keepFastest(rawFastest, step, TimeRaw(raw, 1));
    }
    rawSteps.insert(rawSteps.end(), rawFastest.begin(), rawFastest.end());
  }
  const auto worstOf = [](const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
  };
  const auto report = [&](const char* what, const std::vector<double>& times) {
    const double median = Median(times);
    const double worst = worstOf(times);
    std::printf(
        "%s over %d matches with breaks (%zu steps, the fastest of %d runs each): median step %.2f us,"
        " worst %.2f us, worst/median %.2f\n",
        what, matches, times.size(), runs, median * 1e6, worst * 1e6, median > 0 ? worst / median : 0.0);
  };
  report("the game", steps);
  report("raw Bullet replaying them", rawSteps);
  const double rawWorst = worstOf(rawSteps);
  std::printf("the game's worst step against Bullet's: %.2f (goal <= 1.25)\n",
              rawWorst > 0 ? worstOf(steps) / rawWorst : 0.0);
}

// A first match warms the game up (pools, pieces, effects); the second counts. Steady play (up to
// `stretchSteps` steps, until the first break) must not allocate. A step where a spinner breaks
// may (its pieces' broadphase proxies, the "+1"), and so may Bullet after it, as pieces come to
// rest and its broadphase moves them to its tree of still objects; the game's and Bullet's are
// counted apart, and the breaks' steps apart, so that an allocation anywhere else shows.
void AllocationsPerStep() {
  HeadlessGame game(GameMode::BattleRoyale, 3000);
  if (!game.StartMatch(0.0)) return;
  game.PlayUntil(GameHarness::AtMenu, 300.0);
  game.PlayUntil(GameInPlay, 30.0);
  game.PlayFor(intoPlay);
  struct Count {
    long long game = 0, bullet = 0;
    int steps = 0;
    double Game() const { return steps ? static_cast<double>(game) / steps : 0.0; }
    double Bullet() const { return steps ? static_cast<double>(bullet) / steps : 0.0; }
  } steady, calm, breaking;
  bool inSteadyPlay = true;
  while (GameInPlay()) {
    game.Steer();
    const std::size_t spinners = SpinnersInPlay();
    const long long all = whirl::bench::AllocationCount(), bullet = whirl::bench::BulletAllocationCount();
    game.Frame();
    const long long bulletSpent = whirl::bench::BulletAllocationCount() - bullet;
    const long long gameSpent = whirl::bench::AllocationCount() - all - bulletSpent;
    const bool broke = SpinnersInPlay() != spinners || !GameInPlay();
    inSteadyPlay = inSteadyPlay && !broke && steady.steps < stretchSteps;
    Count& count = broke ? breaking : inSteadyPlay ? steady : calm;
    count.game += gameSpent;
    count.bullet += bulletSpent;
    ++count.steps;
  }
  std::printf(
      "heap allocations per fixed step after a warm-up match (goal 0): steady play: the game %.3f, Bullet "
      "%.3f"
      " (%d steps); the rest of the match but its breaks' steps: the game %.3f, Bullet %.3f (%d steps);"
      " a step with a break: the game %.1f, Bullet %.1f (%d steps)\n",
      steady.Game(), steady.Bullet(), steady.steps, calm.Game(), calm.Bullet(), calm.steps, breaking.Game(),
      breaking.Bullet(), breaking.steps);
}

// For bench/callgrind: one stretch's steps of one side, only the steps counted (the game's boot and
// the autopilot stay out; a toggle by function name would miss the returns of tail calls).
int CountOneSide(std::string_view side) {
  Stretch stretch(1000, side == "game" ? Side::game : Side::raw);
  if (!stretch.ok()) return 1;
  for (int i = 0; i < stretchSteps; ++i) {
    if (side == "game") {
      stretch.game->Steer();
      CALLGRIND_TOGGLE_COLLECT;
      stretch.game->Frame();
      CALLGRIND_TOGGLE_COLLECT;
    } else {
      CALLGRIND_TOGGLE_COLLECT;
      stretch.raw->Step();
      CALLGRIND_TOGGLE_COLLECT;
    }
  }
  return 0;
}

// For bench/callgrind --spinners: one whole match of `spinners` in `mode` from "Go!" to its end,
// only its steps counted, on one side; prints the steps.
int CountOneMatch(GameMode mode, int spinners, std::string_view side) {
  HeadlessGame game(mode, 4000, {}, spinners - 1);
  if (!game.StartMatch(0.0)) return 1;
  std::size_t steps = 0;
  if (side == "game") {
    for (; GameInPlay(); ++steps) {
      game.Steer();
      CALLGRIND_TOGGLE_COLLECT;
      game.Frame();
      CALLGRIND_TOGGLE_COLLECT;
    }
  } else {
    const Trace trace = RecordRestOfMatch(game);
    RawReplay raw(trace, Gravity(game));
    for (; steps < trace.steps(); ++steps) {
      CALLGRIND_TOGGLE_COLLECT;
      raw.Step();
      CALLGRIND_TOGGLE_COLLECT;
    }
  }
  std::printf("%zu\n", steps);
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
  // `game_step_bench --count-match MODE SPINNERS game|raw`: one whole match's steps (MODE as the
  // benchmarks' argument).
  if (argc == 5 && std::string_view(argv[1]) == "--count-match") {
    whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);
    const int mode = std::atoi(argv[2]), spinners = std::atoi(argv[3]);
    const std::string_view side = argv[4];
    if (mode < 0 || mode > 2 || spinners < 1 || spinners > 101 || (side != "game" && side != "raw")) return 2;
    return whirl::bench::CountOneMatch(static_cast<whirl::GameMode>(mode), spinners, side);
  }
  whirl::bench::CountBulletAllocations();
  whirl::Log::SetConsoleLevel(whirl::LogLevel::Warn);  // a line per event would cost more than the steps
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  whirl::bench::InterleavedRatio(20);
  whirl::bench::WorstStep(5, 3);
  whirl::bench::AllocationsPerStep();
  benchmark::Shutdown();
  return 0;
}
