/*
 * Sets a spinner up and moves it. Init scales the model's speed, gives an opponent its first
 * target and pace, then fetches the body, collider and trail and builds the burst and rage effects
 * while idle. Play begins with StartForce, which opponents reach through a routine that Init
 * launches. The timed locks and StopSpinner clear canMove; MoveSpinner and MoveAI act on the body
 * without checking it.
 */
#include "spinners/Spinner.h"

#include "arena/Crown.h"
#include "arena/Hill.h"
#include "core/GameManager.h"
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
  // Scales the field in place, so a second Init on the same spinner would apply the factor twice.
  speed = speed * speedMultipier;
  if (nameHolder) nameHolder->text = _name;
  startPosition = pos;
  rageTimer = 0.0f;

  // A model that can't be recoloured keeps its own playerColor, which still tints the trail below.
  if (spinnerRoot && spinnerRoot->colorChange) playerColor = matColor;

  const GameManager* game = GameManager::Instance;
  if (controllerType == ControllerType::AI) {
    threshold = speedMultipier * 29.25f;
    StartRoutine(AIStart());
    if (game && game->gameMode == GameMode::Crown) {
      if (const Crown* crown = Crown::current) {
        const Spinner* king = crown->king.Get();
        if (crown->hasOwner && king && king->spinner)
          target = &king->spinner->gameObject();
        else
          target = &crown->gameObject();
      }
    } else if (aiType == AIType::clumpsy && Hill::current && Hill::current->top) {
      target = &Hill::current->top->gameObject();
    }
    // Shares of the scaled speed: from 10, an aggressive spinner gets 6.5 to 7 and an offansive
    // one 3.2. ChangeAIType doubles or halves baseSpeed to cross between these levels, so change
    // them together.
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
    baseSpeed = speed;
  } else {
    threshold = speedMultipier * 29.0f;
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
}

void Spinner::StartForce() {
  if (isPlayer()) {
    if (rb) rb->AddForce(glm::vec3(0.0f, 0.3f, 1.0f) * 30.0f * speedMultipier, ForceMode::Impulse);
    SetPlayEffects(true);
  }
  SwitchCanMove();
}

void Spinner::PlaySpinner() {
  if (GameManager::Instance) GameManager::Instance->gameState = GameState::inGame;
  canMove = true;
}

void Spinner::StopSpinner() {
  canMove = false;
  if (!rb) return;
  const glm::vec3 v = rb->velocity();
  targetVelocity = glm::vec3(0.0f, v.y, 0.0f);
  // Each call closes part of the gap: a 0.02 s frame gives 0.4, so 10 drops to 6, while 0.05 s or
  // more stops it at once.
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
  // Unlocks whatever canMove was before, which lets an opponent set up with move false steer about
  // 3.3 s after Init.
  canMove = true;
}

Routine Spinner::AIStart() {
  co_await Wait(3.0);
  StartForce();
}

}  // namespace whirl
