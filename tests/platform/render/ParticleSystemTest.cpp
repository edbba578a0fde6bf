/*
 * Runs particle systems in small scenes and checks when particles are born and die, how they move
 * and how they are drawn. Frames advances the scene by 0.02 s a step, so the expected counts and
 * ages follow from frame counts: 25 frames make 0.5 s. A system emits a burst and a steady rate
 * while its cycle lasts, and its particles may outlive the cycle. The tests set the fields before
 * the first frame, so that they shape the first burst.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

constexpr double frame = 0.02;

// The order of the members matters: object is created in scene, and system is added to object,
// while the context is being built.
struct ParticleContext {
  Scene scene;
  GameObject& object = scene.CreateObject("effect");
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(frame);
  }
};

TEST(ParticleSystem, BurstsWhenItPlaysAndEachParticleLivesItsLifetime) {
  ParticleContext c;
  c.system.burstCount = 20;
  c.system.startLifetime = 0.5f;
  c.system.duration = 0.3f;
  const RenderWorld& world = RenderWorld::Of(c.scene);
  // The system is listed as soon as it is added, before a frame has run.
  EXPECT_EQ(world.particleSystems(), std::vector<ParticleSystem*>{&c.system});
  // It plays as it starts, so fields set after it was added count. Starting before the first
  // frame, it is born at game time 0.
  c.Frames(14);
  EXPECT_TRUE(c.system.isPlaying());
  EXPECT_EQ(c.system.aliveCount(), 20);
  c.Frames(1);  // 0.3 s: the cycle is over, the particles fly on
  EXPECT_FALSE(c.system.isPlaying());
  EXPECT_EQ(c.system.aliveCount(), 20);
  c.Frames(9);  // 0.48 s old
  EXPECT_EQ(c.system.aliveCount(), 20);
  c.Frames(1);  // 0.5 s old: gone
  EXPECT_EQ(c.system.aliveCount(), 0);
}

TEST(ParticleSystem, EmitsAtItsRateUpToThePoolSize) {
  ParticleContext c;
  c.system.ratePerSecond = 50.0f;
  c.system.startLifetime = 10.0f;
  c.system.duration = 1.0f;
  // 60 frames are 1.2 s, past the end of the cycle. With lifetimes of 10 s none has died by then,
  // so the count alive is the number emitted.
  c.Frames(60);
  EXPECT_EQ(c.system.aliveCount(), 50) << "one second at 50 a second, then the cycle ended";

  ParticleContext full;
  full.system.ratePerSecond = 1000.0f;
  full.system.burstCount = 100;
  full.system.startLifetime = 10.0f;
  // 0.4 s at 1000 a second asks for up to 400 particles on top of the burst of 100, and the count
  // stops at maxParticles.
  full.Frames(20);
  EXPECT_EQ(full.system.aliveCount(), full.system.maxParticles);
}

TEST(ParticleSystem, ALoopingSystemBurstsAgainEachCycleUntilStopped) {
  ParticleContext c;
  c.system.loop = true;
  c.system.duration = 0.5f;
  c.system.burstCount = 10;
  c.system.startLifetime = 0.2f;
  c.Frames(15);  // 0.28 s after the first burst: those died
  EXPECT_EQ(c.system.aliveCount(), 0);
  c.Frames(11);  // past 0.5 s: the second cycle's burst
  EXPECT_EQ(c.system.aliveCount(), 10);
  EXPECT_TRUE(c.system.isPlaying());
  c.system.Stop();
  // This runs on to 1.52 s. Had the loop continued, the burst due at 1.5 s would still be alive at
  // the check.
  c.Frames(50);
  EXPECT_EQ(c.system.aliveCount(), 0);
  EXPECT_FALSE(c.system.isPlaying());

  c.system.Play();
  EXPECT_EQ(c.system.aliveCount(), 10) << "Play bursts at once";
  c.system.Clear();
  EXPECT_EQ(c.system.aliveCount(), 0);
}

TEST(ParticleSystem, ParticlesFlyFromTheShapeAndFallWithGravity) {
  ParticleContext c;
  c.object.transform().SetPosition({1, 2, 3});
  c.system.shape = ParticleShape::Cone;
  c.system.coneAngle = 20.0f;
  c.system.startSpeed = 5.0f;
  c.system.speedSpread = 1.0f;
  c.system.burstCount = 40;
  c.system.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  c.Frames(1);
  ASSERT_EQ(c.system.aliveCount(), 40);
  bool sawRed = false, sawBlue = false;
  for (int i = 0; i < 40; ++i) {
    const ParticleSystem::Particle& p = c.system.particle(i);
    EXPECT_LE(glm::distance(p.position, glm::vec3(1, 2, 3)), 6.0f * frame + 1e-4f)
        << "one frame from the emitter";
    const float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 4.0f - 1e-4f);
    EXPECT_LE(speed, 6.0f + 1e-4f);
    // The cone opens along +Y, so y over speed is the cosine of the angle to its axis; at most 20
    // degrees means at least 0.9397.
    EXPECT_GE(p.velocity.y / speed, std::cos(glm::radians(20.0f)) - 1e-5f) << "inside the upward cone";
    sawRed |= p.color == glm::vec4(1, 0, 0, 1);
    sawBlue |= p.color == glm::vec4(0, 0, 1, 1);
    // A particle takes one of the listed colours whole, not a mix. The stored colour is still
    // unfaded after a frame, as the fade shows in the quad from QuadOf.
    EXPECT_TRUE(p.color == glm::vec4(1, 0, 0, 1) || p.color == glm::vec4(0, 0, 1, 1));
  }
  EXPECT_TRUE(sawRed && sawBlue);

  ParticleContext fall;
  fall.system.startSpeed = 0.0f;
  fall.system.burstCount = 1;
  fall.system.gravity = {0, -10, 0};
  fall.Frames(25);
  const ParticleSystem::Particle& p = fall.system.particle(0);
  EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
  // Falling for 0.5 s covers 0.5 * 10 * 0.25 = 1.25 m. Moving in steps of a frame can differ from
  // that by 10 * 0.5 * 0.02 / 2 = 0.05 m, which the tolerance allows for.
  EXPECT_NEAR(p.position.y, -0.5f * 10.0f * 0.5f * 0.5f, 0.06f);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  // Each call builds a new context, so the seed is the sole difference between two runs.
  const auto velocities = [](std::uint32_t seed) {
    ParticleContext c;
    c.system.seed = seed;
    c.system.burstCount = 8;
    c.system.speedSpread = 2.0f;
    c.Frames(1);
    std::vector<glm::vec3> out;
    for (int i = 0; i < c.system.aliveCount(); ++i) out.push_back(c.system.particle(i).velocity);
    return out;
  };
  EXPECT_EQ(velocities(7), velocities(7));
  EXPECT_NE(velocities(7), velocities(8));
}

TEST(ParticleSystem, LocalParticlesTravelWithTheEmitterAndWorldOnesDoNot) {
  for (const bool worldSpace : {true, false}) {
    ParticleContext c;
    c.system.worldSpace = worldSpace;
    c.system.startSpeed = 0.0f;
    c.system.burstCount = 1;
    c.Frames(1);
    // The emitter moves after the particle was born at the origin. Having no speed of its own, the
    // particle is then seen at 0 if it stayed in the world and at (5, 0, 0) if it went along.
    // Going through particleToWorld lets one check serve both spaces.
    c.object.transform().SetPosition({5, 0, 0});
    c.Frames(1);
    const glm::vec3 seen =
        glm::vec3(c.system.particleToWorld() * glm::vec4(c.system.particle(0).position, 1));
    EXPECT_EQ(seen, worldSpace ? glm::vec3(0.0f) : glm::vec3(5, 0, 0)) << worldSpace;
  }
}

TEST(ParticleSystem, WaitsForPlayWithoutPlayOnAwakeAndStartsCleanWhenShownAgain) {
  ParticleContext c;
  c.system.playOnAwake = false;
  c.system.burstCount = 5;
  c.system.startLifetime = 10.0f;
  c.Frames(5);
  EXPECT_EQ(c.system.aliveCount(), 0);
  c.system.Play();
  c.Frames(1);
  EXPECT_EQ(c.system.aliveCount(), 5);

  // Hiding the object drops the particles at once, though they had nearly 10 s left to live, and
  // takes the system off the world's list.
  c.object.SetActive(false);
  EXPECT_EQ(c.system.aliveCount(), 0);
  EXPECT_TRUE(RenderWorld::Of(c.scene).particleSystems().empty());
  c.system.playOnAwake = true;
  // No frame runs before the checks, so activation itself starts the cycle and bursts. A count of
  // 5 and not 10 shows that none of the earlier particles came back.
  c.object.SetActive(true);
  EXPECT_TRUE(c.system.isPlaying()) << "a pooled effect plays each time it is shown";
  EXPECT_EQ(c.system.aliveCount(), 5);
}

// A particle as drawn: grown or shrunk over its life, faded, and drawn out along its way across
// the picture, but round when it flies straight at the camera.
TEST(ParticleSystem, AParticleIsDrawnAtItsSizeOfTheMomentAndStretchedAlongItsWay) {
  struct Case {
    const char* name;
    float speed, stretch, endSize;
    int frames;          // of 0.02 s: its age
    glm::vec3 cameraUp;  // the camera's right is +X; the particle flies up +Y
    float across, along, alpha;
  };
  // The first is 25 * 0.02 = 0.5 s into a life of 1 s: halfway from size 1 to 0.5 is 0.75, and
  // alpha is 0.5. In the second, speed 4 times stretch 0.1 adds 0.4 to the length, and one frame
  // of age leaves alpha at 0.98. In the third the camera looks along the flight, so no movement
  // across the picture is left to stretch by.
  const Case cases[] = {
      {"round, halfway to half its size", 0.0f, 0.0f, 0.5f, 25, {0, 1, 0}, 0.75f, 0.75f, 0.5f},
      {"stretched along its way up the picture", 4.0f, 0.1f, 1.0f, 1, {0, 1, 0}, 1.0f, 1.4f, 0.98f},
      {"flying straight at the camera", 4.0f, 0.1f, 1.0f, 1, {0, 0, 1}, 1.0f, 1.0f, 0.98f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ParticleContext c;
    c.system.shape = ParticleShape::Cone;
    c.system.coneAngle = 0.0f;
    c.system.burstCount = 1;
    c.system.startSize = 1.0f;
    c.system.startLifetime = 1.0f;
    c.system.startSpeed = k.speed;
    c.system.stretch = k.stretch;
    c.system.endSize = k.endSize;
    c.Frames(k.frames);
    ASSERT_EQ(c.system.aliveCount(), 1);
    const ParticleSystem::Quad quad =
        c.system.QuadOf(0, c.system.particleToWorld(), glm::vec3(1, 0, 0), k.cameraUp);
    // Both edges start at corner 0: corner 1 lies across the particle from it, corner 3 along its
    // length.
    const glm::vec3 width = quad.corners[1] - quad.corners[0], length = quad.corners[3] - quad.corners[0];
    EXPECT_NEAR(glm::length(width), k.across, 1e-4f);
    EXPECT_NEAR(glm::length(length), k.along, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(length), k.cameraUp), 1.0f, 1e-4f) << "its length runs up";
    EXPECT_NEAR(quad.color.a, k.alpha, 1e-4f);
  }
}

TEST(ParticleSystem, AOneOffEffectPutsItselfAwayOnceItsParticlesAreGone) {
  ParticleContext c;
  c.system.deactivateWhenDone = true;
  c.system.burstCount = 3;
  c.system.duration = 0.1f;
  c.system.startLifetime = 0.2f;
  // The object is still active in the frame in which its last particles die and is put away in the
  // next, hence 10 frames and then one more.
  c.Frames(10);
  EXPECT_TRUE(c.object.activeSelf()) << "0.2 s: its last particles die this frame";
  c.Frames(1);
  EXPECT_FALSE(c.object.activeSelf());
  c.object.SetActive(true);
  EXPECT_EQ(c.system.aliveCount(), 3) << "shown again, it plays again";

  ParticleContext looping;
  looping.system.deactivateWhenDone = true;
  looping.system.loop = true;
  looping.system.duration = 0.1f;
  // A particle lives half a cycle here. Having none alive between bursts must not count as done
  // while the system loops, and 30 frames cover six cycles.
  looping.system.startLifetime = 0.05f;
  looping.Frames(30);
  EXPECT_TRUE(looping.object.activeSelf()) << "a loop is never done";
}

}  // namespace
}  // namespace whirl
