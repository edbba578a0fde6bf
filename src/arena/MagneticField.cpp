/*
 * Sticks a loose piece to the ball's body and swings it around. The component sits on a child of
 * the piece, so it moves `parent` rather than its own node. OnTriggerEnter sets parented, and
 * until then FixedUpdate does nothing.
 */
#include "arena/MagneticField.h"

#include <glm/gtc/quaternion.hpp>

#include "arena/BallMovement.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void MagneticField::OnEnable() {
  parent = transform().parent();
  parented = false;
  Random& random = Device::Of(scene()).random;
  switch (random.Range(0, 3)) {
    case 0:
      randomSpin = glm::vec3(0.0f, 1.0f, 0.0f);
      break;
    case 1:
      randomSpin = glm::vec3(1.0f, 0.0f, 0.0f);
      break;
    default:
      randomSpin = glm::vec3(0.0f, 0.0f, 1.0f);
      break;
  }
  // Even unused, this draw advances the shared generator, so removing it would shift later draws.
  randomSpeed = random.Range(1.0f, 10.0f);
}

void MagneticField::OnTriggerEnter(Collider& other) {
  GameObject& ball = other.gameObject();
  const Transform* holder = ball.transform().parent();
  if (!parent || !ball.CompareTag("Player") || !holder || !holder->gameObject().GetComponent<BallMovement>())
    return;
  // The piece rides along now: as a solid it would keep hitting the ball it hangs on.
  if (BoxCollider* box = parent->gameObject().GetComponent<BoxCollider>()) box->SetIsTrigger(true);
  parent->SetParent(&ball.transform());
  parentedObject = &ball.transform();
  parented = true;
}

void MagneticField::FixedUpdate() {
  if (!parented || !parent || !parentedObject) return;
  const glm::quat turn = glm::angleAxis(glm::radians(1.0f), randomSpin);
  const glm::vec3 pivot = parentedObject->position();
  // The offset and the piece's rotation take the same turn, so the same side keeps facing the
  // ball. About world up, 90 steps carry an offset of (1, 0, 0) to (0, 0, -1).
  parent->SetPosition(pivot + turn * (parent->position() - pivot));
  parent->SetRotation(turn * parent->rotation());
}

}  // namespace whirl
