// The gamepads SDL's game-controller API sees, opened as they are plugged in and closed as they go,
// each known by its instance id. The left stick of the pad used last steers (Input::StickMoved);
// its buttons arrive as the game's keys: south Enter, east Escape, Start Pause, the D-pad the
// arrows. SDL_GAMECONTROLLERCONFIG mappings apply, as SDL reads them itself.
#pragma once

#include <map>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace whirl {

class Input;

class SdlGamepads {
 public:
  /// Starts SDL's game-controller subsystem; a machine without one still runs (logged).
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  /// Feeds a controller event to `input`; false for other events. A pad that goes away lets go of
  /// everything and interrupts (Input::Interrupt), so a match does not run on without its player.
  bool Feed(Input& input, const SDL_Event& event);
  /// Pads open now.
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;  // null for a pad known only from its events
    glm::vec2 stick{0.0f};
  };
  std::map<int, Pad> pads_;  // by instance id
  bool started_ = false;
};

}  // namespace whirl
