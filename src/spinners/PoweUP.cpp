#include "spinners/PoweUP.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/Spinner.h"

namespace whirl {

void PoweUP::OnTriggerEnter(Collider& other) {
  // Two spinners may reach it in the same step; removal waits for the frame's end, so the first
  // takes it and the second finds it already taken.
  if (gameObject().destroyPending()) return;
  const Rigidbody* body = other.attachedRigidbody();
  Spinner* taker = body ? body->gameObject().GetComponent<Spinner>() : nullptr;
  if (!taker) return;
  taker->ChangeSpeed();
  scene().Destroy(gameObject());
}

}  // namespace whirl
