// The keys the game reads: arrows and WASD steer (and walk the menus), Enter confirms, Escape
// goes back, Pause pauses; Control and Shift (either of each) with T make a developer's shortcut.
// A gamepad's buttons arrive as these keys too (south: Enter, east: Escape, Start: Pause, the
// D-pad: the arrows).
#pragma once

namespace whirl {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Escape, Enter, Pause, Control, Shift, T };

/// How many keys there are (one past the last).
inline constexpr int keyCount = static_cast<int>(Key::T) + 1;

}  // namespace whirl
