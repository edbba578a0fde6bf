/*
 * Sets a spinner up and governs when it may move. Init expects the model's fields to be filled in:
 * it scales the speed, looks up the body's components and prepares the effects, and for an AI
 * starts a routine that ends in StartForce. Permission to steer lives in canMove, which
 * PlaySpinner sets, StopSpinner clears and the SwitchCanMove pair clears for a time. MoveSpinner
 * and MoveAI act whatever its value.
 */
#include "spinners/Spinner.h"

#include "common/MatchEvents.h"
#include "common/MatchState.h"
#include "platform/device/Device.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

namespace {

void Show(GameObject* effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

}  // namespace

void Spinner::Init(std::string_view setName, ControllerType cType, AIType aType, const glm::vec3& pos,
                   const glm::vec4& matColor, bool move) {
  touchBegan = false;
  hasCrown = false;
  onTopOfTheHill = false;
  _name = std::string(setName);
  controllerType = cType;
  aiType = baseType = aType;
  canMove = move;
  // Scaled in place, so Init must run once: at a factor of 1.2, 10 becomes 12, and a second run
  // would start from there.
  speed = speed * speedMultipier;
  if (nameHolder) nameHolder->text = _name;
  startPosition = pos;
  rageTimer = 0.0f;
  threshold = speedMultipier * hardHit;

  // Otherwise playerColor keeps the value it had, and that colours the trail below.
  if (spinnerRoot && spinnerRoot->colorChange) playerColor = matColor;

  const MatchState* match = MatchState::current;
  if (controllerType == ControllerType::AI) {
    StartRoutine(AIStart());
    // In Crown an AI of any type takes the goal as its target; in other modes only a clumpsy one
    // is given the hill.
    if (match && match->Mode() == GameMode::Crown) {
      if (GameObject* goal = match->CrownGoal()) target = goal;
    } else if (GameObject* summit = match ? match->HillTop() : nullptr; aiType == AIType::clumpsy && summit) {
      target = summit;
    }
    switch (aiType) {
      case AIType::aggresive:
      case AIType::aggresive2:
        speed = Device::Of(scene()).random.Range(0.65f * speed, 0.7f * speed);
        break;
      case AIType::offansive:
      case AIType::center:
        speed = 0.32f * speed;
        break;
      case AIType::defansive:
      case AIType::clumpsy:
        speed = 0.65f * speed;
        break;
    }
    // Stored after the cut for the type, because ChangeAIType works from it: an offansive spinner
    // at 10 gets a base of 3.2, and 6.4 when it turns aggresive.
    baseSpeed = speed;
  } else {
    if (nameHolder) nameHolder->SetEnabled(false);  // the player never sees its own name
    baseSpeed = speed;
    SetPlayEffects(false);
  }

  rb = gameObject().GetComponent<Rigidbody>();
  sphere = gameObject().GetComponent<SphereCollider>();
  trail = gameObject().GetComponent<TrailRenderer>();
  isBroken = false;
  if (spinnerRoot) spinnerRoot->Init(playerColor);
  if (trail) trail->material.SetColor(playerColor);
  PrepareBursts();
  PrepareRageEffects();
}

void Spinner::SetColor(const glm::vec4& sColor) {
  playerColor = sColor;
  if (spinnerRoot) spinnerRoot->Init(sColor);
  if (trail) trail->material.SetColor(sColor);
}

void Spinner::SetPlayEffects(bool playing) {
  Show(particleBody, playing);
  Show(particleFloor, playing);
  Show(particleSpin, playing);
  Show(particleMenu, !playing);
  Show(playerMarker, playing && isPlayer());
}

void Spinner::StartForce() {
  if (isPlayer()) {
    // At a factor of 1 the impulse is (0, 9, 30): mostly forward along z, with some lift.
    if (rb) rb->AddForce(glm::vec3(0.0f, 0.3f, 1.0f) * 30.0f * speedMultipier, ForceMode::Impulse);
    SetPlayEffects(true);
  }
  SwitchCanMove();
}

void Spinner::PlaySpinner() {
  if (MatchEvents::current) MatchEvents::current->BackInPlay();
  canMove = true;
}

void Spinner::StopSpinner() {
  canMove = false;
  if (!rb) return;
  const glm::vec3 v = rb->velocity();
  targetVelocity = glm::vec3(0.0f, v.y, 0.0f);
  // At 0.02 s the factor is 0.4, so one call slows 10 m/s across to 6; from 0.05 s up it stops at
  // once. The vertical part is mixed with itself and stays.
  const float factor = glm::clamp(static_cast<float>(scene().time().deltaTime()) * 20.0f, 0.0f, 1.0f);
  rb->SetVelocity(glm::mix(v, targetVelocity, factor));
}

void Spinner::MoveSpinner(const glm::vec3& d) {
  if (rb) rb->SetVelocity(glm::vec3(d.x, rb->velocity().y, d.z));
}

void Spinner::MoveAI(const glm::vec3& d) {
  if (rb) rb->AddForce(glm::vec3(d.x, rb->velocity().y, d.z), ForceMode::Acceleration);
}

void Spinner::SwitchCanMove() { StartRoutine(SwitchCanMoveEnum(0.3)); }

void Spinner::SwitchCanMove3(float exp) { StartRoutine(SwitchCanMoveEnum(static_cast<double>(exp) + 0.3)); }

Routine Spinner::SwitchCanMoveEnum(double seconds) {
  if (!gameObject().activeInHierarchy()) co_return;
  canMove = false;
  co_await Wait(seconds);
  canMove = true;
}

Routine Spinner::AIStart() {
  // Followed by the 0.3 s lock from StartForce, so this path lets an AI set up with `move` false
  // steer about 3.3 s after Init.
  co_await Wait(3.0);
  StartForce();
}

}  // namespace whirl
