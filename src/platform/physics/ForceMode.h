// How Rigidbody::AddForce reads its vector: as a force or an acceleration spread over the next
// fixed step, or as an impulse or a velocity change applied at once.
#pragma once

namespace whirl {

enum class ForceMode {
  Force,           ///< newtons: Δv = F / m · dt over the next step
  Acceleration,    ///< m/s²: Δv = a · dt over the next step, mass ignored
  Impulse,         ///< N·s: Δv = J / m, at once
  VelocityChange,  ///< m/s: Δv = v, at once, mass ignored
};

}  // namespace whirl
