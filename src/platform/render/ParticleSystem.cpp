/*
 * Simulates a pool of particles whose first alive_ entries are the live ones, and shapes each into
 * a quad along the right and up axes it is given. Play fits the pool, seeds the generator once,
 * starts a cycle and emits the burst; Update then retires, ages and moves particles and emits by
 * rate until the cycle ends or loops. Ages and cycles are measured on the scene clock in whole
 * microseconds, not summed from frame steps.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {

const ParticleSystem::Particle& ParticleSystem::particle(int i) const {
  assert(i >= 0 && i < alive_);
  return pool_[static_cast<std::size_t>(i)];
}

glm::mat4 ParticleSystem::particleToWorld() const {
  return worldSpace ? glm::mat4(1.0f) : transform().localToWorld();
}

ParticleSystem::Quad ParticleSystem::QuadOf(int i, const glm::mat4& toWorld, const glm::vec3& right,
                                            const glm::vec3& up) const {
  const Particle& p = particle(i);
  const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
  const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
  // endSize is a factor on the starting size: with endSize 0, a particle halfway through its life
  // is drawn at half size.
  const float half = 0.5f * p.size * (1.0f + (endSize - 1.0f) * life);
  glm::vec3 across = right * half, upward = up * half;
  const glm::vec3 motion = stretch > 0.0f ? glm::mat3(toWorld) * p.velocity : glm::vec3(0.0f);
  const glm::vec2 seen(glm::dot(motion, right), glm::dot(motion, up));
  // Only motion across the picture stretches the quad; a particle flying straight along the view
  // falls through to its own rotation. The full length is size + stretch * speed, so size 0.2,
  // stretch 0.1 and speed 5 give 0.7.
  if (const float speed = glm::length(seen); speed > 1e-4f) {
    // The quad's up runs along the motion as seen, its right a quarter turn clockwise from it.
    const glm::vec2 way = seen / speed;
    upward = (right * way.x + up * way.y) * (half + 0.5f * stretch * speed);
    across = (right * way.y - up * way.x) * half;
  } else if (p.rotation != 0.0f) {
    const float c = std::cos(glm::radians(p.rotation)), s = std::sin(glm::radians(p.rotation));
    across = (right * c + up * s) * half;
    upward = (up * c - right * s) * half;
  }
  glm::vec4 color = p.color;
  if (fadeOut) color.a *= 1.0f - life;
  return {{centre - across - upward, centre + across - upward, centre + across + upward,
           centre - across + upward},
          color};
}

void ParticleSystem::Awake() { pool_.resize(static_cast<std::size_t>(std::max(maxParticles, 0))); }

void ParticleSystem::OnEnable() {
  world_ = &RenderWorld::Of(scene());
  world_->Add(*this);
  // Before Start has run, the first play is left to Start; later enables play from here, since
  // OnDisable stopped and emptied the system.
  if (started_ && playOnAwake) Play();
}

void ParticleSystem::Start() {
  started_ = true;
  if (playOnAwake && !played_) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::Of(scene()).Remove(*this);
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  // Once per change of size, never per frame: the pool is what a playing system draws from.
  if (pool_.size() != static_cast<std::size_t>(std::max(maxParticles, 0))) {
    pool_.resize(static_cast<std::size_t>(std::max(maxParticles, 0)));
    // A smaller pool loses its tail, so the live count must shrink with it or the loops would
    // index past the end.
    alive_ = std::min(alive_, static_cast<int>(pool_.size()));
  }
  // Seeded on the first Play only, so a replay carries on the random sequence instead of repeating
  // it.
  if (!seeded_) {
    random_.seed(seed);
    seeded_ = true;
  }
  played_ = true;
  playing_ = true;
  cycleStart_ = scene().time().now();
  rateEmitted_ = 0;
  if (!world_ || world_->effectsShown) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

// Each call advances the one generator, so adding or reordering calls changes what a given seed
// produces.
float ParticleSystem::Random01() {
  // 24 bits of the generator's output (1 to 2^31 - 2), so the value is the same with every
  // standard library.
  return static_cast<float>((random_() - 1u) >> 7) * (1.0f / 16777215.0f);
}

glm::vec3 ParticleSystem::RandomUnitVector() {
  // Equal steps of height cut equal areas from a sphere, so an even height gives even directions;
  // an even polar angle would crowd the poles.
  const float z = RandomRange(-1.0f, 1.0f);
  const float turn = RandomRange(0.0f, glm::two_pi<float>());
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(turn), z, ring * std::sin(turn)};
}

// Appends after the live particles. Whatever exceeds the free room is dropped, not queued.
void ParticleSystem::Emit(int count) {
  const int room = static_cast<int>(pool_.size()) - alive_;
  count = std::min(count, room);
  if (count <= 0) return;
  const Micros now = scene().time().now();
  const Micros life = ToMicros(startLifetime);
  const glm::mat4 toWorld = transform().localToWorld();
  const glm::quat turn = transform().rotation();
  for (int n = 0; n < count; ++n) {
    Particle& p = pool_[static_cast<std::size_t>(alive_++)];
    glm::vec3 direction, offset;
    if (shape == ParticleShape::Cone) {
      // Evenly over the cone's cap of the unit sphere, around +Y.
      const float lowest = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
      // The angle is measured from the axis: 60 degrees gives heights from 0.5 to 1, and 180
      // covers the whole sphere.
      const float y = RandomRange(lowest, 1.0f);
      const float around = RandomRange(0.0f, glm::two_pi<float>());
      const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
      direction = {ring * std::cos(around), y, ring * std::sin(around)};
      // Area grows with the square of the radius, so the root keeps the disc evenly filled; the
      // cube root below does the same for the ball's volume.
      const float r = shapeRadius * std::sqrt(Random01());
      const float at = RandomRange(0.0f, glm::two_pi<float>());
      offset = {r * std::cos(at), 0.0f, r * std::sin(at)};
    } else {
      direction = RandomUnitVector();
      offset = direction * (shapeRadius * std::cbrt(Random01()));
    }
    const float speed = startSpeed + RandomRange(-speedSpread, speedSpread);
    // World-space particles take the emitter's transform at birth and stay behind when it moves;
    // their velocity is turned but not scaled. The others stay in the emitter's frame.
    if (worldSpace) {
      p.position = glm::vec3(toWorld * glm::vec4(offset, 1.0f));
      p.velocity = turn * direction * speed;
    } else {
      p.position = offset;
      p.velocity = direction * speed;
    }
    // Random01 can return exactly 1, which would index one past the last colour without the cap.
    p.color = colors.empty()
                  ? glm::vec4(1.0f)
                  : colors[static_cast<std::size_t>(std::min(Random01() * static_cast<float>(colors.size()),
                                                             static_cast<float>(colors.size() - 1)))];
    p.bornAt = now;
    p.age = 0.0f;
    p.lifetime = startLifetime;
    p.lifeMicros = life;
    p.size = startSize;
    p.rotation = spinSpeed != 0.0f ? RandomRange(0.0f, 360.0f) : 0.0f;
    p.spin = RandomRange(-spinSpeed, spinSpeed);
  }
}

void ParticleSystem::Update() {
  if (alive_ == 0 && !playing_) {  // most systems, most of the time
    if (deactivateWhenDone && played_) gameObject().SetActive(false);
    return;
  }
  if (world_ && !world_->effectsShown) return;
  const float dt = static_cast<float>(scene().time().deltaTime());
  if (dt <= 0.0f) return;
  const Micros now = scene().time().now();
  // Gravity is a world direction; particles that travel with the emitter feel it in its frame.
  const glm::vec3 pull = worldSpace || alive_ == 0 ? gravity : glm::inverse(transform().rotation()) * gravity;
  for (int i = 0; i < alive_;) {
    Particle& p = pool_[static_cast<std::size_t>(i)];
    if (now - p.bornAt >= p.lifeMicros) {
      // The index stays put so that the moved particle is checked too: with 5 alive and slot 1
      // expired, slot 4 is copied into slot 1 and slot 1 is looked at again. Pool order is
      // therefore not birth order.
      p = pool_[static_cast<std::size_t>(--alive_)];  // the last one takes its place
      continue;
    }
    p.age = static_cast<float>(ToSeconds(now - p.bornAt));
    if (p.bornAt != now) {  // born this frame: it starts from where it was born
      p.velocity += pull * dt;
      p.position += p.velocity * dt;
      p.rotation += p.spin * dt;
    }
    ++i;
  }
  if (!playing_) return;
  const Micros cycle = ToMicros(std::max(duration, 0.0f));
  const Micros elapsed = now - cycleStart_;
  // The total due is worked out from the cycle's start, so fractions carry over: at 30 a second,
  // 0.05 s gives 1.5 and emits 1, then 0.1 s gives 3 and emits 2 more. The tiny addition keeps a
  // whole number that rounded just below itself from losing a particle.
  const double rated = std::max(ratePerSecond, 0.0f) * ToSeconds(std::min(elapsed, cycle));
  const int due = static_cast<int>(std::floor(rated + 1e-9)) - rateEmitted_;
  if (due > 0) {
    // Counted even if the pool is full, so refused particles do not arrive later in a lump.
    rateEmitted_ += due;
    Emit(due);
  }
  if (elapsed < cycle) return;
  if (loop && cycle > 0) {
    // Advances by whole cycles to keep the phase: with a 1 s cycle and 2.3 s elapsed, the start
    // moves 2 s and 0.3 s remains. However many cycles passed, one burst follows.
    cycleStart_ += cycle * (elapsed / cycle);
    rateEmitted_ = 0;
    Emit(burstCount);
  } else {
    playing_ = false;
  }
}

}  // namespace whirl
