/*
 * Turns contacts into outward kicks, and leaving the "out" trigger into a delayed return.
 */
#include "arena/Ball.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace whirl {

void Ball::Awake() { rb_ = gameObject().GetComponent<Rigidbody>(); }

void Ball::OnCollisionEnter(const Collision& collision) {
  if (!rb_ || !collision.gameObject || collision.contactCount == 0) return;
  if (collision.gameObject->CompareTag("arena") || collision.gameObject->CompareTag("bounce")) return;
  // The contact point doubles as the direction from the world origin. A contact at (3, 0, 4) has
  // length 5, so a kick of 5 gives an impulse of (3, 0, 4).
  const glm::vec3 outward = collision.contacts[0].point;
  const float length = glm::length(outward);
  if (length <= 0.0f) return;  // a contact at the very centre has no outward direction
  rb_->AddForce(outward / length * kick, ForceMode::Impulse);
}

void Ball::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag("out")) StartRoutine(ComeBack());
}

Routine Ball::ComeBack() {
  co_await Wait(returnDelay);
  // Clears the speed gained in the fall, which the ball would otherwise carry back with it.
  if (rb_) rb_->SetVelocity(glm::vec3(0.0f));
  transform().SetPosition(returnPoint);
}

}  // namespace whirl
