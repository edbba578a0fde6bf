// Small CPU particles for effects (confetti, sparks, floor dust, a fire trail): a burst when a
// cycle starts, a steady rate while it plays, each particle flying from the emitter's shape with
// its own speed, colour and life, pulled by gravity, in game time (Update). The pool is fixed when
// the system wakes, so a playing system allocates nothing; past `maxParticles` no more are born.
// Randomness is its own generator seeded from `seed`, so an effect looks the same run after run
// and never shifts the game's own random sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace whirl {

class RenderWorld;

enum class ParticleShape {
  /// Every direction alike, from a ball of `shapeRadius`.
  Sphere,
  /// Within `coneAngle` of the emitter's up (+Y) axis, from a disc of `shapeRadius`.
  Cone,
};

class ParticleSystem : public Component {
 public:
  struct Particle {
    /// In world space, or in the emitter's space when `worldSpace` is false.
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    /// Game time of its birth, and seconds since then as of the last Update.
    Micros bornAt = 0;
    float age = 0.0f;
    float lifetime = 1.0f;
    Micros lifeMicros = 1000000;  // `lifetime` on the game clock, kept so a frame need not convert it
    float size = 1.0f;            // metres across
    float rotation = 0.0f;        // degrees in the picture's plane
    float spin = 0.0f;            // degrees per second
  };

  /// Size of the pool, fixed when the system wakes (and again at a Play after it changed).
  int maxParticles = 64;
  /// Plays when it starts, and again each time it is enabled afresh.
  bool playOnAwake = true;
  /// Starts a new cycle each `duration`; otherwise it stops emitting after one.
  bool loop = false;
  /// Seconds of one cycle.
  float duration = 1.0f;
  /// Particles emitted at once when a cycle starts.
  int burstCount = 0;
  /// Particles emitted per second while playing.
  float ratePerSecond = 0.0f;
  /// Seconds a particle lives.
  float startLifetime = 1.0f;
  /// Metres per second at birth, spread evenly over startSpeed ± speedSpread.
  float startSpeed = 5.0f;
  float speedSpread = 0.0f;
  /// Metres across.
  float startSize = 0.3f;
  /// A particle's size at the end of its life, as a share of its size at birth (sparks shrink as
  /// they cool, a flash swells); it changes evenly over the life.
  float endSize = 1.0f;
  /// Seconds of its motion a particle is drawn stretched over, along its way across the picture
  /// (a spark's streak); 0 draws it round.
  float stretch = 0.0f;
  /// Metres per second squared, in world space.
  glm::vec3 gravity{0.0f};
  /// Each particle takes one of these at birth; empty means white.
  std::vector<glm::vec4> colors;
  ParticleShape shape = ParticleShape::Sphere;
  /// Metres; 0 emits from the object's position.
  float shapeRadius = 0.0f;
  /// Degrees from the up axis, for the cone.
  float coneAngle = 25.0f;
  /// Particles once born ignore the emitter's moves; otherwise they travel with it.
  bool worldSpace = true;
  /// Each particle turns in the picture's plane at up to this many degrees per second either way
  /// (confetti), from a random start; 0 keeps them square to the picture.
  float spinSpeed = 0.0f;
  /// Particles fade to transparent over their life.
  bool fadeOut = true;
  /// Its object is deactivated once a cycle that does not loop has ended and its last particle
  /// has died: a one-off effect kept for reuse shows only while it plays.
  bool deactivateWhenDone = false;
  /// Shared image; null draws plain squares.
  std::shared_ptr<const Texture> texture;
  /// Drawn with the widgets instead of in the 3D picture: over every canvas whose sort order is
  /// at most `sortingOrder` and under the others, in front of any 3D object (confetti over a
  /// result screen's backdrop). A scene without a canvas draws none of them.
  bool overCanvases = false;
  int sortingOrder = 0;
  /// Seeds the generator at the first Play.
  std::uint32_t seed = 1;

  /// Starts a cycle from its beginning: the burst goes out at once, then the rate. Particles
  /// already flying go on.
  void Play();
  /// Stops emitting; particles already flying live out their lives.
  void Stop();
  /// Removes every particle at once.
  void Clear() { alive_ = 0; }
  /// True from Play until Stop or the end of a cycle that does not loop.
  bool isPlaying() const { return playing_; }
  int aliveCount() const { return alive_; }
  /// Particle `i` (below aliveCount()).
  const Particle& particle(int i) const;
  /// Turns particle positions into world space: identity when `worldSpace`, else the object's
  /// local-to-world matrix.
  glm::mat4 particleToWorld() const;

  /// A particle as drawn: a square facing the picture, turned by its rotation (or drawn out along
  /// its motion by `stretch`), sized over its life by `endSize`, in world space, and its colour,
  /// faded over its life when `fadeOut`.
  struct Quad {
    /// Counter-clockwise as seen, from the bottom-left corner (texture coordinates 0,0).
    glm::vec3 corners[4];
    glm::vec4 color;
  };
  /// Particle `i` for a camera whose right and up axes are given; `toWorld` is particleToWorld().
  Quad QuadOf(int i, const glm::mat4& toWorld, const glm::vec3& right, const glm::vec3& up) const;

 protected:
  /// Allocates the pool.
  void Awake() override;
  void OnEnable() override;
  /// Plays when `playOnAwake` and Play was not called since it woke.
  void Start() override;
  /// Ages and moves the particles, then emits what the cycle calls for.
  void Update() override;
  /// Stops and clears: a pooled effect shown again starts clean.
  void OnDisable() override;

 private:
  void Emit(int count);
  float Random01();
  float RandomRange(float a, float b) { return a + (b - a) * Random01(); }
  glm::vec3 RandomUnitVector();

  std::vector<Particle> pool_;
  int alive_ = 0;
  bool playing_ = false;
  bool played_ = false;           // Play was called since the system woke
  RenderWorld* world_ = nullptr;  // its scene's, once enabled
  bool started_ = false;
  bool seeded_ = false;
  // Cycles and the rate count whole microseconds of game time, so that a cycle of 1 s at 50 per
  // second gives exactly 50, whatever the frames.
  Micros cycleStart_ = 0;
  int rateEmitted_ = 0;  // by the rate in this cycle, including any the full pool refused
  // Small and cheap to seed: effects are made and started in the middle of play, where a
  // Mersenne Twister's 2.5 KB of state to fill and stir cost more than the effect's particles.
  std::minstd_rand random_;
};

}  // namespace whirl
