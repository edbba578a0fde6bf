// What a touch does: spinners push each other back and a hard hit kills in Crown mode, the ground
// below the arena and the edge zone of Battle Royale kill, bumpers throw back and ramps launch.
#include <algorithm>
#include <cmath>

#include "common/GameScreens.h"
#include "common/GameSounds.h"
#include "common/MatchState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/HitStop.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/SettingsManager.h"
#include "spinners/ContactSparks.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

bool InPlay() { return MatchState::InPlay(); }

GameMode Mode() { return MatchState::CurrentMode(); }

void CountKill(const Spinner& killer) {
  if (!killer.isPlayer()) return;
  GameSounds::Hear(Sound::kill);
  if (GameScreens* screens = GameScreens::current) screens->KillCount(screens->KillCount() + 1);
}

/// Impact speed, in m/s, that sounds at full strength and throws the most sparks.
constexpr float loudestImpact = 25.0f;
/// Impact speed, in m/s, from which a knock is hard: it flashes where it lands, and one the
/// player is in shakes the view and holds the picture.
constexpr float hardImpact = 16.0f;

/// A hard knock the player is in: the view shakes and the window holds its picture a moment, both
/// more the harder it was. Neither reaches play: the shake moves only the drawn eye, the hold only
/// what the window shows.
void FeelTheKnock(Scene& scene, float impact) {
  if (impact < hardImpact) return;
  const float hardness = std::min((impact - hardImpact) / (loudestImpact - hardImpact), 1.0f);
  if (const Camera* camera = RenderWorld::Of(scene).mainCamera())
    if (CameraShake* shake = camera->GetComponent<CameraShake>()) shake->Kick(0.35f + 0.65f * hardness);
  if (HitStop* stop = scene.GetSystem<HitStop>()) stop->Hold(0.04 + 0.05 * hardness);
}

void CreditKill(Spinner& killer) {
  killer.UpdateExp(1);
  CountKill(killer);
}

float Speed(const Spinner& spinner) { return spinner.rb ? glm::length(spinner.rb->velocity()) : 0.0f; }

/// How fast `spinner` drove along `toward` into its new contact, before the contact pushed it;
/// 0 when it was moving away.
float DriveInto(const Spinner& spinner, const glm::vec3& toward) {
  return spinner.rb ? std::max(glm::dot(spinner.rb->impactVelocity(), toward), 0.0f) : 0.0f;
}

/// Crown: a hit at relative speed `r` by `hitter` is hard enough to break. Raging, it hits as much
/// harder as it knocks back; grown, harder by its share for each time its first size it has grown
/// by, so that this stops where growth does.
bool HitsHard(const Spinner& hitter, float r) {
  const SettingsManager* settings = SettingsManager::Instance;
  const float rage = settings && settings->rageOn && hitter.inRageMode ? settings->rageForce : 1.0f;
  const float grown = std::max(hitter.transform().localScale().x - 1.0f, 0.0f);
  return r * rage * (1.0f + hitter.hardHitGrowth * grown) > hitter.threshold;
}

}  // namespace

// The receiver is the killer and the argument the victim: s remembers this spinner in case it
// falls later.
void Spinner::ChangeKiller(Spinner& s) { s.killer = this; }

void Spinner::PrepareBursts() {
  if (!particleBurst.build) return;
  for (ObjectRef& slot : bursts_) {
    if (slot.Get()) continue;
    GameObject& made =
        scene().Instantiate(particleBurst, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made.SetActive(false);
    slot = ObjectRef(&made);
  }
}

GameObject& Spinner::ContactBurst(const glm::vec3& point, float strength, bool hard) {
  PrepareBursts();  // made with the spinner; only a spinner made some other way lacks them
  GameObject& burst = *bursts_[nextBurst_].Get();
  nextBurst_ = (nextBurst_ + 1) % bursts_.size();
  burst.SetActive(false);  // enabled afresh, it plays again from the start
  burst.transform().SetPosition(point);
  if (ContactSparks* sparks = burst.GetComponent<ContactSparks>())
    sparks->Prepare(strength, transform().localScale().x, hard);
  burst.SetActive(true);
  return burst;
}

void Spinner::OnDestroy() {
  // The bursts are instantiated without a parent, so they have to be removed by hand.
  for (const ObjectRef& burst : bursts_) scene().Destroy(burst);
}

void Spinner::OnCollisionEnter(const Collision& collision) {
  if (!InPlay() || !collision.gameObject) return;
  GameObject& other = *collision.gameObject;
  const SettingsManager* settings = SettingsManager::Instance;

  if (Spinner* e = other.GetComponent<Spinner>()) {
    Spinner& s = *this;
    contact = collision.contacts[0];
    enemy = e;
    if (s.experience == 0) s.experience = 1;
    if (e->experience == 0) e->experience = 1;
    m_speed = Speed(s);
    e_speed = Speed(*e);
    if (Mode() == GameMode::Crown && aiType == AIType::defansive && hasCrown) target = &e->gameObject();
    // The faster side sounds the contact, once per pair, where its burst shows.
    if (m_speed > e_speed) {
      const float impact = glm::length(collision.relativeVelocity);
      const float strength = std::min(impact / loudestImpact, 1.0f);
      GameSounds::Hear(Sound::contact, strength, &contact.point);
      if (particleBurst.build) tempBurst = &ContactBurst(contact.point, strength, impact >= hardImpact);
      if (s.isPlayer() || e->isPlayer()) FeelTheKnock(scene(), impact);
    }
    if (Mode() == GameMode::Crown && HitsHard(s, glm::length(collision.relativeVelocity))) {
      // The stronger side breaks the other: how fast each drove into the hit before it landed
      // (read after it, a body whose steering sets its velocity always looked the faster) plus its
      // experience. A player not steering gives way by a quarter of the speeds to the computer
      // spinner it meets.
      const glm::vec3& towardMe = contact.normal;
      float mine = DriveInto(s, -towardMe) + static_cast<float>(s.experience);
      float theirs = DriveInto(*e, towardMe) + static_cast<float>(e->experience);
      if (s.isPlayer() && !e->isPlayer() && !s.touchBegan) {
        mine -= 0.25f * s.speed;
        theirs += 0.25f * e->speed;
      } else if (!s.isPlayer() && e->isPlayer() && !e->touchBegan) {
        mine += 0.25f * s.speed;
        theirs -= 0.25f * e->speed;
      }
      if (mine > theirs) {
        s.UpdateExp(1);
        e->Break(contact.point, theirs / 1.7f, *e);
        CountKill(s);
      }
    }
    SwitchCanMove3(static_cast<float>(e->experience) / 20.0f);
    if (!(settings && settings->physicsChange)) forceAmount = 8.0f;
    if (settings && settings->rageOn && inRageMode) forceAmount *= settings->rageForce;
    if (s.experience > e->experience)
      forceAmount += static_cast<float>(s.experience) / 20.0f;
    else if (s.experience < e->experience)
      forceAmount -= static_cast<float>(e->experience) / 20.0f;
    const glm::vec3& n = contact.normal;
    if (e->rb) e->rb->AddForce(glm::vec3(-forceAmount * n.x, 0.0f, -forceAmount * n.z), ForceMode::Impulse);
    ChangeKiller(*e);
    ChangeAIType();
    return;
  }

  if (other.CompareTag("ground")) {
    if (Spinner* by = killer.Get()) CreditKill(*by);
    Break(transform().position(), 10.0f, *this);
    return;
  }

  const bool bumper = other.CompareTag("bounce");
  if (bumper || other.CompareTag("maxbounce")) {
    bounceContact = collision.contacts[0];
    SwitchCanMove();
    const float push = bumper ? 5.0f : 9.0f;
    const glm::vec3& n = bounceContact.normal;
    if (rb) rb->AddForce(glm::vec3(push * n.x, 0.0f, push * n.z), ForceMode::Impulse);
    ChangeAIType();
  }
}

void Spinner::OnTriggerEnter(Collider& other) {
  if (!InPlay() || !other.gameObject().CompareTag("ramp")) return;
  SwitchCanMove();
  // The push follows the ramp's forward direction, vertical part included. ChangeAIType is not
  // called, so a ramp does not end a rage.
  if (rb) rb->AddForce(30.0f * other.transform().forward(), ForceMode::Impulse);
}

void Spinner::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag("out") || Mode() != GameMode::BattleRoyale) return;
  // A spinner already out (say, while the arena shrinks past its remains) is credited once only.
  if (isBroken) return;
  if (Spinner* by = killer.Get()) CreditKill(*by);
  Break(transform().position(), 10.0f, *this);
}

}  // namespace whirl
