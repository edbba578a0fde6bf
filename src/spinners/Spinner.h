// One spinning top in the arena, the player's own or a computer opponent: its name, behaviour,
// speed, the references to its body, label, visual root and effects (all set with each spinner
// model), its start-up, the start push, the movement locks and stopping.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Prefab.h"

namespace whirl {

class GameObject;
class RageParticle;
class Rigidbody;
class SphereCollider;
class SpinnerRoot;
class TextLabel;
class TrailRenderer;
class Transform;

class Spinner final : public Component {
 public:
  enum class ControllerType { player = 0, AI = 1 };
  enum class AIType { aggresive = 0, offansive = 1, defansive = 2, clumpsy = 3, aggresive2 = 4, center = 5 };

  /// Sets up a freshly created spinner: name, behaviour, start position, colour (taken only when
  /// the model can be recoloured) and whether it may move at once. Called once by the spawner.
  void Init(std::string_view setName, ControllerType cType, AIType aType, const glm::vec3& pos,
            const glm::vec4& matColor, bool move);
  /// Recolours the model (when it can be) and the trail.
  void SetColor(const glm::vec4& sColor);
  /// Start of play: the player's launch push and effects, then a 0.3 s movement lock.
  void StartForce();
  /// Puts the match in play and lets this spinner move.
  void PlaySpinner();
  /// Takes away steering and brakes the horizontal velocity.
  void StopSpinner();
  /// Sets the body's horizontal velocity to (d.x, d.z), keeping its vertical velocity.
  void MoveSpinner(const glm::vec3& d);
  /// Adds an acceleration of (d.x, current vertical velocity, d.z) over the physics step.
  void MoveAI(const glm::vec3& d);
  /// Steering is off for 0.3 s.
  void SwitchCanMove();
  /// Steering is off for exp + 0.3 s.
  void SwitchCanMove3(float exp);

  /// The 5-second speed boost.
  void ChangeSpeed();
  /// The player's touch reading; each frame, for the player's spinner, while the match is in play.
  void SpinnerUpdate();
  /// The physics-step driver; each step, for every spinner in play, while the match is in play.
  void SpinnerFixedUpdate();

  /// Adds experience: the player's "+n" popup, the physics-change tuning and growth.
  void UpdateExp(int exp);
  /// Makes this spinner the killer of `s`.
  void ChangeKiller(Spinner& s);
  /// After a contact: rage ends and a computer spinner draws a new behaviour and target.
  void ChangeAIType();

  /// Breaks this spinner apart (`s` is this spinner): effects off, body frozen, pieces thrown
  /// from `exPos` by `expForce`; then the match's rules decide what follows (MatchRules in core).
  /// Ignored outside a match in play and for a spinner already broken.
  void Break(const glm::vec3& exPos, float expForce, Spinner& s);
  /// Chooses `target` by the current behaviour: the player, the arena's centre, or any other
  /// spinner in play at random; none while nobody else is in play.
  void PickATarget();
  /// A computer spinner's steering toward `target` for one physics step, by its behaviour.
  void AI3();

  bool isPlayer() const { return controllerType == ControllerType::player; }

  // ---- fields: those set with the model say so; the rest is the spinner's own state --------

  std::string _name;
  int rank = 0;
  bool inRageMode = false;
  /// Seconds since the last contact, counted toward rage.
  float rageTimer = 0.0f;
  ControllerType controllerType = ControllerType::player;
  AIType aiType = AIType::aggresive;
  /// The behaviour given at Init; speed rules refer to it.
  AIType baseType = AIType::aggresive;
  /// What an AI steers toward.
  ObjectRef target;
  /// The last spinner that pushed this one.
  Ref<Spinner> killer;
  /// The name label above the spinner (set with the model).
  TextLabel* nameHolder = nullptr;
  /// Experience gained in this match; also the size step.
  int experience = 0;
  /// The part of it the hill awarded (King of the Hill).
  int hillExperience = 0;
  bool touchBegan = false;
  bool beginDragging = false;
  bool canMove = false;
  bool onTopOfTheHill = false;
  glm::vec4 playerColor{1.0f};
  TrailRenderer* trail = nullptr;
  glm::vec2 beginVector{0.0f};
  glm::vec2 endVector{0.0f};
  glm::vec2 direction{0.0f};
  Rigidbody* rb = nullptr;
  SphereCollider* sphere = nullptr;
  /// The body's node: its position is the spinner's position (set with the model).
  Transform* spinner = nullptr;
  SpinnerRoot* spinnerRoot = nullptr;
  /// Copied at the contact point when this spinner was the faster of two (set with the model).
  Prefab particleBurst;
  // Effects (set with the model; any may be missing).
  GameObject* particleFloor = nullptr;
  GameObject* particleBody = nullptr;
  GameObject* particleSpin = nullptr;
  GameObject* particleRage = nullptr;
  GameObject* particleMenu = nullptr;
  /// The ring on the floor round the player's own spinner, shown while it plays (set with the
  /// model; an opponent's stays hidden).
  GameObject* playerMarker = nullptr;
  /// Where the crown sits when this spinner wears it (set with the model).
  Transform* crownRoot = nullptr;
  bool hasCrown = false;
  /// Crown: the relative speed, m/s, past which a hit is hard enough to break a spinner, before
  /// the model's factor (set with the model).
  float hardHit = 29.0f;
  /// Crown: how much stronger a hit is for each time its first size this spinner has grown by,
  /// as a share (set with the model).
  float hardHitGrowth = 0.0f;
  /// Crown: `hardHit` with this model's speed factor, which the hit's strength must pass.
  float threshold = 0.0f;
  bool isBroken = false;
  float speed = 0.0f;
  float baseSpeed = 0.0f;
  /// Per-model factor (set with the model).
  float speedMultipier = 1.0f;
  glm::vec3 startPosition{0.0f};
  /// Viewport point where the touch began.
  glm::vec3 mouseDelta{0.0f};
  /// The spinner met in the last contact.
  Ref<Spinner> enemy;
  glm::vec2 offset{0.0f};
  glm::vec3 targetVelocity{0.0f};
  // Last AI steering values.
  glm::vec3 p_d{0.0f};
  glm::vec3 p_d_c{0.0f};
  /// Own and target position at height 0, and the distance between them.
  glm::vec3 s_ex_y{0.0f};
  glm::vec3 t_ex_y{0.0f};
  float s_d_t = 0.0f;
  float multi = 0.0f;
  int playerIndex = 0;
  int p = 0;
  glm::vec3 plusOneSpawnPosition{0.0f};
  std::string sentString;
  ContactPoint contact{};
  float m_speed = 0.0f;
  float e_speed = 0.0f;
  ObjectRef tempBurst;
  /// Knock-back base.
  float forceAmount = 8.0f;
  ContactPoint bounceContact{};
  int NextAITypeID = 0;
  /// Seconds without contact before rage starts.
  float rageSec = 5.0f;
  /// The fire trail's effects: made idle with `particleRage` when the spinner is set up, kept
  /// for its life (or set with the model).
  RageParticle* rageParticleSystem = nullptr;
  /// Centre of the on-screen joystick, screen pixels.
  glm::vec2 joyEndPos{0.0f};

 protected:
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine AIStart();
  Routine ChangeSpeedEnum();
  Routine SwitchCanMoveEnum(double seconds);
  /// The physics step's rage count toward rage mode, and its start once the count is past
  /// `rageSec`.
  void RageTimerStep();
  /// The rage burst and the fire trail, played.
  void StartRageEffects();
  /// Makes the rage burst and the fire trail, idle, with the spinner: a rage then builds nothing.
  void PrepareRageEffects();
  /// Switches the body, floor and spin effects on or off and the menu effect the other way; the
  /// player's spinner shows its ring while it plays.
  void SetPlayEffects(bool playing);
  /// The contact burst, placed at `point` and played as strong as the knock (0 to 1), with the
  /// flash of a `hard` one: one of a few copies kept for the spinner's life, so that contacts do
  /// not make and destroy objects all match long.
  GameObject& ContactBurst(const glm::vec3& point, float strength, bool hard);
  /// Makes the contact bursts, idle, with the spinner: a match's first contacts then build nothing.
  void PrepareBursts();

  std::array<ObjectRef, 2> bursts_{};
  ObjectRef rageNuke_;
  std::size_t nextBurst_ = 0;
};

}  // namespace whirl
