// Turns SDL events into the Input system's raw calls: the left mouse button (and the first
// finger, which SDL turns into mouse events) as the primary pointer, the game's keys by their
// place on the keyboard, and letting go of everything when the window loses focus.
#pragma once

#include <glm/glm.hpp>

union SDL_Event;

namespace whirl {

class Input;

class SdlInput {
 public:
  /// Feeds `event` to `input`. `windowSize` is in the screen coordinates SDL's events use and
  /// `pixelSize` the drawable size the camera draws at; positions are scaled from one to the
  /// other and flipped to the bottom-left origin. When `captured` (a 2D widget has it), presses
  /// are kept from the game; releases always go through, so nothing stays held. Returns whether
  /// the event was fed.
  static bool Feed(Input& input, const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize,
                   bool captured = false);
};

}  // namespace whirl
