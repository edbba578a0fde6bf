/*
 * Turns SDL controller events into calls on Input and keeps a map of pads by instance id. SDL
 * sends a pad's axis and button events once it is opened, which happens on its added event, so
 * Feed must see the device events too. Feed returns true for the controller events it takes even
 * when nothing reaches Input, as with an unmapped button.
 */
#include "platform/render/gl/SdlGamepads.h"

#include <SDL.h>

#include <optional>

#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

std::optional<Key> KeyOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

// Sint16 reaches -32768, which divides to just below -1; the clamp keeps the result within -1 to
// 1.
float AxisValue(Sint16 value) { return glm::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

SdlGamepads::SdlGamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) Log::Warn("Input", "No gamepads: {}", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // Pads are closed while the subsystem is still running; quitting it first could leave their
  // handles invalid.
  for (auto& [id, pad] : pads_)
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Feed(Input& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // The event names a device index; from here on the pad is known by its instance id.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        Log::Warn("Input", "A gamepad was plugged in but cannot be opened: {}", SDL_GetError());
        return true;
      }
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      pads_[id].controller = controller;
      Log::Info("Input", "Gamepad \"{}\" connected", SDL_GameControllerName(controller));
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // In a removal event, which is already the instance id, unlike in the added event.
      const auto found = pads_.find(event.cdevice.which);
      if (found == pads_.end()) return true;
      if (found->second.controller) SDL_GameControllerClose(found->second.controller);
      pads_.erase(found);
      Log::Info("Input", "Gamepad disconnected");
      input.ReleaseAll();
      input.Interrupt();
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const Uint8 axis = event.caxis.axis;
      if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      // An event carries one axis, so the other comes from the pad's stored stick. A raw y of
      // 32767, the stick pulled fully down, is stored as -1.
      Pad& pad = pads_[event.caxis.which];
      // SDL's y runs down; the game's up.
      if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.stick.x = AxisValue(event.caxis.value);
      else
        pad.stick.y = -AxisValue(event.caxis.value);
      input.StickMoved(pad.stick);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto key = KeyOf(event.cbutton.button);
      if (!key) return true;
      if (event.type == SDL_CONTROLLERBUTTONDOWN)
        input.KeyDown(*key);
      else
        input.KeyUp(*key);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace whirl
