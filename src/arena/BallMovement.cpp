// Touch points are taken 105 m behind the camera: the mirror flips a drag, and the velocity's
// minus sign flips it back. Keeping the x and z of the world points (rather than the screen's x
// and y) makes the drag follow the camera's view of the arena.
#include "arena/BallMovement.h"

#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

namespace {

constexpr float touchDepth = -105.0f;

}  // namespace

void BallMovement::Start() {
  rb = gameObject().GetComponent<Rigidbody>();
  sphereCollider = gameObject().GetComponent<SphereCollider>();
  trail = gameObject().GetComponent<TrailRenderer>();
  isBroken = false;
  if (spinnerRoot) spinnerRoot->Init(playerColor);
  if (trail) trail->material.SetColor("_Color", playerColor);
}

void BallMovement::Update() {
  const Input* input = scene().GetSystem<Input>();
  const Camera* camera = RenderWorld::Of(scene()).mainCamera();
  if (!input || !camera || !input->pointerHeld()) {
    touchBegan = false;
    return;
  }
  const glm::vec3 screen(input->pointerPosition(), touchDepth);
  // A touch already down when the ball first sees it starts its drag there.
  if (input->pointerPressed() || !touchBegan) beginVector = camera->ScreenToWorldPoint(screen);
  touchBegan = true;
  endVector = camera->ScreenToWorldPoint(screen);
}

void BallMovement::FixedUpdate() {
  if (!touchBegan || !rb) return;
  const glm::vec3 drag = endVector - beginVector;
  direction = glm::vec2(drag.x, drag.z);
  const float length = glm::length(direction);
  if (length > 1.0f) direction /= length;
  const glm::vec3 v = rb->velocity();
  rb->SetVelocity(glm::vec3(-direction.x * speed, v.y, -direction.y * speed));
}

void BallMovement::OnCollisionEnter(const Collision& collision) {
  if (!rb || !collision.gameObject || !collision.rigidbody || !collision.gameObject->CompareTag("Enemy"))
    return;
  const glm::vec3 v = rb->velocity();
  collision.rigidbody->AddForce(glm::vec3(-2.0f * v.x, 0.0f, -2.0f * v.z), ForceMode::Impulse);
}

}  // namespace whirl
