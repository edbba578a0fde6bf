// A loose ball prop: it kicks itself away from the arena's centre off anything but the floor and
// the bumpers, and is put back above the centre a while after it falls off the edge.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Rigidbody;

class Ball : public Component {
 public:
  /// Size of the outward kick, N·s.
  float kick = 5.0f;
  /// Seconds between leaving the edge zone and coming back.
  double returnDelay = 2.0;
  /// Where it comes back, world.
  glm::vec3 returnPoint{0.0f, 1.0f, 0.0f};

 protected:
  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine ComeBack();

  Rigidbody* rb_ = nullptr;
};

}  // namespace whirl
