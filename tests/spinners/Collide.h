// Sends two spinners into each other in the middle of the arena, for the contact tests.
#pragma once

#include <glm/glm.hpp>

#include "../core/GameRun.h"
#include "platform/physics/Rigidbody.h"
#include "spinners/Spinner.h"

namespace whirl {

/// `a` from the left and `b` from the right at `speed` m/s each; frames until they touch (false
/// when they did not within a second).
inline bool Collide(GameRun& run, Spinner& a, Spinner& b, float speed = 6.0f) {
  a.rb->MovePosition(glm::vec3(-1.5f, 0.6f, 0.0f));
  b.rb->MovePosition(glm::vec3(1.5f, 0.6f, 0.0f));
  run.Advance(GameRun::frame);
  a.rb->SetVelocity(glm::vec3(speed, 0.0f, 0.0f));
  b.rb->SetVelocity(glm::vec3(-speed, 0.0f, 0.0f));
  a.enemy = b.enemy = Ref<Spinner>();
  return run.RunUntil([&] { return a.enemy.Get() == &b; }, 1.0) > 0.0;
}

}  // namespace whirl
