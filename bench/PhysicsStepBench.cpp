// The cost of one fixed physics step through the platform layer (scene, components, transform
// sync, contacts, trigger zones) beside a raw Bullet step of the same bodies set up by hand, and
// the heap allocations per step once both have warmed up. Run it in a release build.
//
// The arena: a floor disc, a rim of static boxes, four bumpers, ten spheres steered toward the
// centre so that they keep meeting each other, the bumpers and the rim; three trigger zones on
// the platform side (they have no raw counterpart: that they cost almost nothing is the point).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "AllocationCounter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// --- the arena, shared by both sides --------------------------------------------------------

constexpr int sphereCount = 10;
constexpr int rimSegments = 24;
constexpr float arenaRadius = 10.0f;
constexpr float sphereRadius = 0.5f;
constexpr float steering = 12.0f;  // m/s² toward the sphere's target
constexpr float drag = 0.8f;
constexpr float dt = 0.02f;

glm::vec3 SphereStart(int i) {
  const float angle = 6.2831853f * static_cast<float>(i) / sphereCount;
  return {6.0f * std::cos(angle), sphereRadius, 6.0f * std::sin(angle)};
}
glm::vec3 SphereVelocity(int i) {
  const float angle = 6.2831853f * static_cast<float>(i) / sphereCount + 1.9f;
  return {5.0f * std::cos(angle), 0.0f, 5.0f * std::sin(angle)};
}
glm::vec3 RimPosition(int i, float& yawDegrees) {
  const float angle = 6.2831853f * static_cast<float>(i) / rimSegments;
  yawDegrees = -glm::degrees(angle);
  return {(arenaRadius + 0.25f) * std::cos(angle), 0.5f, (arenaRadius + 0.25f) * std::sin(angle)};
}
const glm::vec3 rimSize{0.5f, 1.0f, 2.8f};
const glm::vec3 bumpers[4] = {
    {4.0f, 0.5f, 0.0f}, {-4.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 4.0f}, {0.0f, 0.5f, -4.0f}};
constexpr float bumperRadius = 0.8f;

// Each sphere is steered at the point opposite its start, then back, every two seconds: they
// all cross the middle together, meet, bounce off each other and the bumpers, and run through
// the zones.
glm::vec3 Pull(int sphere, long long step, const glm::vec3& position) {
  const glm::vec3 target = SphereStart(sphere) * ((step / 100) % 2 == 0 ? -1.0f : 1.0f);
  glm::vec3 toward = target - position;
  toward.y = 0.0f;
  const float length = glm::length(toward);
  return length > 1e-3f ? toward / length * steering : glm::vec3(0.0f);
}

// --- through the platform layer -----------------------------------------------------------

// The game side of a spinner: steers toward the centre every fixed step.
class Steer : public Component {
 public:
  explicit Steer(int index) : index_(index) {}

 protected:
  void Start() override { body_ = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    body_->AddForce(Pull(index_, scene().time().tick() - 1, transform().position()), ForceMode::Acceleration);
  }

 private:
  int index_;
  Rigidbody* body_ = nullptr;
};

// Counts what the step reports, to show that contacts and zones do real work here.
struct Traffic {
  long long contacts = 0;
  long long zoneEvents = 0;
};

class Counter : public Component {
 public:
  explicit Counter(Traffic& traffic) : traffic_(traffic) {}

 protected:
  void OnCollisionEnter(const Collision&) override { ++traffic_.contacts; }
  void OnTriggerEnter(Collider&) override { ++traffic_.zoneEvents; }
  void OnTriggerExit(Collider&) override { ++traffic_.zoneEvents; }

 private:
  Traffic& traffic_;
};

struct PlatformArena {
  Traffic traffic;  // outlives the scene, whose objects report to it
  Scene scene;
  PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();

  PlatformArena() {
    GameObject& floor = scene.CreateObject("floor");
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    auto& disc = floor.AddComponent<CylinderCollider>();
    disc.SetRadius(arenaRadius);
    disc.SetHeight(1.0f);
    disc.SetFriction(0.1f);
    for (int i = 0; i < rimSegments; ++i) {
      float yaw = 0.0f;
      GameObject& rim = scene.CreateObject("rim");
      rim.transform().SetPosition(RimPosition(i, yaw));
      rim.transform().SetEulerAngles({0.0f, yaw, 0.0f});
      auto& box = rim.AddComponent<BoxCollider>();
      box.SetSize(rimSize);
      box.SetBounciness(0.8f);
    }
    for (const glm::vec3& p : bumpers) {
      GameObject& bumper = scene.CreateObject("bumper");
      bumper.transform().SetPosition(p);
      auto& cylinder = bumper.AddComponent<CylinderCollider>();
      cylinder.SetRadius(bumperRadius);
      cylinder.SetHeight(1.0f);
      cylinder.SetBounciness(0.8f);
    }
    AddZone<CylinderCollider>({0.0f, 0.5f, 0.0f}).SetRadius(2.0f);                // centre
    AddZone<CylinderCollider>({0.0f, 0.5f, 0.0f}).SetRadius(arenaRadius - 1.0f);  // edge
    AddZone<BoxCollider>({5.0f, 0.5f, 5.0f}).SetSize({3.0f, 1.0f, 3.0f});         // bonus pad
    for (int i = 0; i < sphereCount; ++i) {
      GameObject& spinner = scene.CreateObject("spinner");
      spinner.tag = "Player";
      spinner.transform().SetPosition(SphereStart(i));
      auto& collider = spinner.AddComponent<SphereCollider>();
      collider.SetRadius(sphereRadius);
      collider.SetFriction(0.1f);
      collider.SetBounciness(0.5f);
      auto& body = spinner.AddComponent<Rigidbody>();
      body.SetFreezeRotation(true);
      body.SetDrag(drag);
      body.SetVelocity(SphereVelocity(i));
      spinner.AddComponent<Steer>(i);
      spinner.AddComponent<Counter>(traffic);
    }
  }

  template <class T>
  T& AddZone(const glm::vec3& position) {
    GameObject& zone = scene.CreateObject("zone");
    zone.transform().SetPosition(position);
    auto& collider = zone.AddComponent<T>();
    collider.SetIsTrigger(true);
    zone.AddComponent<Counter>(traffic);
    return collider;
  }

  void Step() { scene.Frame(dt); }
};

// --- raw Bullet, set up by hand -----------------------------------------------------------

struct RawArena {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> spheres;

  RawArena() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);  // as the platform world does
    AddStatic(std::make_unique<btCylinderShape>(btVector3(arenaRadius, 0.5f, arenaRadius)),
              btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)), 0.1f, 0.0f);
    for (int i = 0; i < rimSegments; ++i) {
      float yaw = 0.0f;
      const glm::vec3 p = RimPosition(i, yaw);
      btQuaternion turn(btVector3(0, 1, 0), glm::radians(yaw));
      AddStatic(std::make_unique<btBoxShape>(btVector3(rimSize.x, rimSize.y, rimSize.z) * 0.5f),
                btTransform(turn, btVector3(p.x, p.y, p.z)), 0.6f, 0.8f);
    }
    for (const glm::vec3& p : bumpers)
      AddStatic(std::make_unique<btCylinderShape>(btVector3(bumperRadius, 0.5f, bumperRadius)),
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)), 0.6f, 0.8f);
    shapes.push_back(std::make_unique<btSphereShape>(sphereRadius));
    btCollisionShape* ball = shapes.back().get();
    for (int i = 0; i < sphereCount; ++i) {
      btVector3 inertia;
      ball->calculateLocalInertia(1.0f, inertia);
      const glm::vec3 p = SphereStart(i);
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, ball, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      info.m_friction = 0.1f;
      info.m_restitution = 0.5f;
      auto body = std::make_unique<btRigidBody>(info);
      body->setAngularFactor(0.0f);
      const float keep = 1.0f - drag * dt;  // the platform's drag rule, in Bullet's terms
      body->setDamping(1.0f - std::pow(keep, 1.0f / dt), 0.0f);
      body->setActivationState(DISABLE_DEACTIVATION);
      const glm::vec3 v = SphereVelocity(i);
      body->setLinearVelocity(btVector3(v.x, v.y, v.z));
      world.addRigidBody(body.get());
      spheres.push_back(body.get());
      bodies.push_back(std::move(body));
    }
  }

  ~RawArena() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }

  void AddStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, float friction,
                 float bounce) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
    info.m_startWorldTransform = pose;
    info.m_friction = friction;
    info.m_restitution = bounce;
    auto body = std::make_unique<btRigidBody>(info);
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
    shapes.push_back(std::move(shape));
  }

  void Step() {
    for (int i = 0; i < sphereCount; ++i) {
      btRigidBody* body = spheres[i];
      const btVector3& o = body->getWorldTransform().getOrigin();
      const glm::vec3 a = Pull(i, step, {o.x(), o.y(), o.z()});
      body->applyCentralForce(btVector3(a.x, a.y, a.z) / body->getInvMass());
    }
    world.stepSimulation(dt, 0);
    ++step;
  }
  long long step = 0;
};

// --- benchmarks ---------------------------------------------------------------------------

constexpr int warmUpSteps = 500;

void BM_PlatformStep(benchmark::State& state) {
  PlatformArena arena;
  for (int i = 0; i < warmUpSteps; ++i) arena.Step();
  for (auto _ : state) arena.Step();
}
BENCHMARK(BM_PlatformStep)->Unit(benchmark::kMicrosecond);

void BM_RawBulletStep(benchmark::State& state) {
  RawArena arena;
  for (int i = 0; i < warmUpSteps; ++i) arena.Step();
  for (auto _ : state) arena.Step();
}
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMicrosecond);

// Remembers each benchmark's time per iteration, for the ratio printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> microseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

// Microseconds per step over `steps` steps.
template <class Arena>
double TimeSteps(Arena& arena, int steps) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) arena.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / steps;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Both sides timed in alternating short runs, so that a busy machine slows both alike.
double InterleavedRatio(double& platformMedian, double& rawMedian) {
  PlatformArena platform;
  RawArena raw;
  TimeSteps(platform, warmUpSteps);
  TimeSteps(raw, warmUpSteps);
  std::vector<double> platformTimes;
  std::vector<double> rawTimes;
  std::vector<double> ratios;
  for (int round = 0; round < 60; ++round) {
    platformTimes.push_back(TimeSteps(platform, 200));
    rawTimes.push_back(TimeSteps(raw, 200));
    ratios.push_back(platformTimes.back() / rawTimes.back());
  }
  platformMedian = Median(platformTimes);
  rawMedian = Median(rawTimes);
  return Median(ratios);
}

template <class Arena>
double AllocationsPerStep(Arena& arena, int steps) {
  for (int i = 0; i < 3000; ++i) arena.Step();
  const long long before = whirl::bench::AllocationCount();
  for (int i = 0; i < steps; ++i) arena.Step();
  return static_cast<double>(whirl::bench::AllocationCount() - before) / steps;
}

}  // namespace
}  // namespace whirl

int main(int argc, char** argv) {
  whirl::bench::CountBulletAllocations();
  benchmark::Initialize(&argc, argv);
  whirl::RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double platform = reporter.microseconds["BM_PlatformStep"];
  const double raw = reporter.microseconds["BM_RawBulletStep"];
  std::printf("\nper fixed step: platform %.2f us, raw Bullet %.2f us, ratio %.3f (budget <= 1.25)\n",
              platform, raw, raw > 0 ? platform / raw : 0.0);
  double platformMedian = 0.0;
  double rawMedian = 0.0;
  const double ratio = whirl::InterleavedRatio(platformMedian, rawMedian);
  std::printf("interleaved runs: platform %.2f us, raw Bullet %.2f us, median ratio %.3f (budget <= 1.25)\n",
              platformMedian, rawMedian, ratio);
  // A minute of play first: Bullet's solver pools grow to the arena's busiest moment once.
  constexpr int steps = 3000;
  whirl::PlatformArena platformArena;
  whirl::RawArena rawArena;
  const double platformAllocations = whirl::AllocationsPerStep(platformArena, steps);
  const double rawAllocations = whirl::AllocationsPerStep(rawArena, steps);
  std::printf("heap allocations per fixed step after warm-up: platform %.3f, raw Bullet %.3f (goal 0)\n",
              platformAllocations, rawAllocations);
  std::printf("over %d steps the platform reported %lld new contacts and %lld zone enters and exits\n",
              3000 + steps, platformArena.traffic.contacts, platformArena.traffic.zoneEvents);
  benchmark::Shutdown();
  return 0;
}
