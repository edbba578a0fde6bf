// Which physics a build plays by. A replay holds the figures of the build that made it and is
// refused by a build with others, rather than played wrong.
#pragma once

namespace whirl {

/// Raised by hand with every change that makes a match play otherwise from the same seed and
/// inputs: the physics, the game's rules, their tuned defaults.
inline constexpr int physicsVersion = 1;

/// The linked Bullet's version (324 for 3.24): a new one can change its arithmetic.
int BulletVersion();

}  // namespace whirl
