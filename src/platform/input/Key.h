// The keyboard keys the game reads: arrows and WASD steer, Space acts, Escape goes back.
#pragma once

namespace whirl {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Escape };

/// How many keys there are (one past the last).
inline constexpr int keyCount = static_cast<int>(Key::Escape) + 1;

}  // namespace whirl
