/*
 * Translates SDL mouse, keyboard and focus events into calls on Input. Feed picks the case by
 * event type, KeyOf maps scancodes to the game's keys, and ToScreen converts window coordinates to
 * drawable pixels. No state is kept between calls, so what is held down is left to Input.
 */
#include "platform/render/gl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "platform/input/Input.h"

namespace whirl {

namespace {

// Several scancodes may share one game key, such as Return and keypad Enter. An unmapped key gives
// nullopt, which makes Feed report the event as not fed.
std::optional<Key> KeyOf(SDL_Scancode code) {
  // Scancodes name the key's place, so WASD steers the same on every keyboard layout.
  switch (code) {
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // a phone's back button
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_P:
    case SDL_SCANCODE_PAUSE:
      return Key::Pause;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return Key::Control;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    case SDL_SCANCODE_T:
      return Key::T;
    default:
      return std::nullopt;
  }
}

glm::vec2 ToScreen(int x, int y, glm::ivec2 windowSize, glm::ivec2 pixelSize) {
  // On a high-density screen the two sizes differ: a 800 x 600 window drawn at 1600 x 1200 scales
  // (100, 50) to (200, 100), measured from the top. The floor of 1 avoids dividing by a window
  // size of zero.
  const glm::vec2 scale = glm::vec2(pixelSize) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
  return Input::FromTopLeft(static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y,
                            static_cast<float>(pixelSize.y));
}

}  // namespace

bool SdlInput::Feed(Input& input, const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize,
                    bool captured) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      // A captured press is withheld, but the release and motion cases do not look at `captured`:
      // a drag begun in the game must be able to end over a widget.
      if (event.button.button != SDL_BUTTON_LEFT || captured) return false;
      const glm::vec2 at = ToScreen(event.button.x, event.button.y, windowSize, pixelSize);
      input.PointerDown(at.x, at.y);
      return true;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      const glm::vec2 at = ToScreen(event.button.x, event.button.y, windowSize, pixelSize);
      input.PointerUp(at.x, at.y);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const glm::vec2 at = ToScreen(event.motion.x, event.motion.y, windowSize, pixelSize);
      input.PointerMove(at.x, at.y);
      return true;
    }
    case SDL_KEYDOWN: {
      const auto key = KeyOf(event.key.keysym.scancode);
      // SDL sends further key-down events while a key is held; only the first counts as a press.
      if (!key || event.key.repeat || captured) return false;
      input.KeyDown(*key);
      return true;
    }
    case SDL_KEYUP: {
      // No check of `captured` here, so a key pressed before a widget took the keyboard is still
      // let go.
      const auto key = KeyOf(event.key.keysym.scancode);
      if (!key) return false;
      input.KeyUp(*key);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      // The releases may go to another window once focus is lost, so everything held is let go
      // now.
      input.ReleaseAll();
      input.Interrupt();
      return true;
    default:
      return false;
  }
}

}  // namespace whirl
