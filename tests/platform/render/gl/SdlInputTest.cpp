/*
 * Feeds hand-built SDL events to the window and gamepad translators and checks the game input that
 * results. Feed passes an event on and returns whether it was used; the state read by the tests
 * changes at the next BeforeUpdate, so each check follows that order. Presses, releases and
 * interruptions are read in the frame that follows their event. The gamepad translator is an
 * object because it remembers sticks between events.
 */
#include "platform/render/gl/SdlGamepads.h"
#include "platform/render/gl/SdlInput.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace whirl {
namespace {

// A 540 x 960 window drawn at twice the density, as on a phone or a high-density screen.
const glm::ivec2 window(540, 960), pixels(1080, 1920);

// SDL_Event is a union, so only the member that matches the type is filled in; for a motion event
// the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Only the scancode, the key's physical place, is set and not the keysym's symbol, so a mapping
// that went by the symbol would fail these tests.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, ALeftClickIsThePointerInPixelsFromTheBottomLeft) {
  Input input;
  // Window units are scaled by 1080 / 540 = 2 and y is flipped: (100, 60) becomes (200, 120) from
  // the top, which is 1920 - 120 = 1800 from the bottom.
  EXPECT_TRUE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), window, pixels));
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(200.0f, 1920.0f - 120.0f));

  SdlInput::Feed(input, Mouse(SDL_MOUSEMOTION, 270, 480), window, pixels);
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(540.0f, 960.0f));

  // No motion event comes before this release, so the release itself must move the pointer: y 960
  // scales to 1920 from the top, which is 0 from the bottom.
  SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONUP, 0, 960), window, pixels);
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(0.0f, 0.0f));
}

TEST(SdlInput, OtherButtonsAreNotThePointer) {
  Input input;
  EXPECT_FALSE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), window, pixels));
  input.BeforeUpdate();
  EXPECT_FALSE(input.pointerHeld());
}

TEST(SdlInput, KeysGoByPlaceAndRepeatsAreDropped) {
  Input input;
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  // All cases share one input, so each key is let go before the next is tried.
  for (const Case c : {Case{SDL_SCANCODE_LEFT, Key::Left}, Case{SDL_SCANCODE_W, Key::W},
                       Case{SDL_SCANCODE_D, Key::D}, Case{SDL_SCANCODE_SPACE, Key::Space},
                       Case{SDL_SCANCODE_AC_BACK, Key::Escape}, Case{SDL_SCANCODE_RETURN, Key::Enter},
                       Case{SDL_SCANCODE_P, Key::Pause}, Case{SDL_SCANCODE_RCTRL, Key::Control},
                       Case{SDL_SCANCODE_LSHIFT, Key::Shift}, Case{SDL_SCANCODE_T, Key::T}}) {
    SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, c.code), window, pixels);
    input.BeforeUpdate();
    EXPECT_TRUE(input.KeyPressed(c.key)) << SDL_GetScancodeName(c.code);
    // The key is still down here, as it is when the system sends auto-repeat.
    EXPECT_FALSE(SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, c.code, 1), window, pixels));
    SdlInput::Feed(input, KeyEvent(SDL_KEYUP, c.code), window, pixels);
    input.BeforeUpdate();
    EXPECT_TRUE(input.KeyReleased(c.key)) << SDL_GetScancodeName(c.code);
  }
  EXPECT_FALSE(SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F5), window, pixels));
}

// A widget that has the pointer keeps presses from the game, but a release always arrives, or
// a drag that ends over a widget would leave the game's pointer held forever.
TEST(SdlInput, CapturedPressesStayOutButReleasesGetThrough) {
  Input input;
  SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), window, pixels);
  input.BeforeUpdate();
  // The last argument says that a widget has captured the input; it holds back key presses as well
  // as pointer presses.
  EXPECT_FALSE(SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A), window, pixels, true));
  EXPECT_TRUE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONUP, 5, 5), window, pixels, true));
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerReleased());
  // Letting the release through does not end the capture, so a new press is still refused.
  EXPECT_FALSE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), window, pixels, true));
}

TEST(SdlInput, LosingFocusLetsGoOfEverythingAndInterrupts) {
  Input input;
  SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), window, pixels);
  SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP), window, pixels);
  input.BeforeUpdate();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up or button-up event is fed after this, so the focus event alone has to release both
  // the pointer and the key.
  EXPECT_TRUE(SdlInput::Feed(input, focus, window, pixels));
  input.BeforeUpdate();
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_FALSE(input.KeyHeld(Key::Up));
  EXPECT_TRUE(input.interrupted());
}

// The value covers the full signed 16-bit range, -32768 to 32767, and SDL counts down as positive
// on a vertical axis.
SDL_Event Axis(int pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(axis);
  event.caxis.value = value;
  return event;
}

SDL_Event PadButton(Uint32 type, int pad, SDL_GameControllerButton button) {
  SDL_Event event{};
  event.type = type;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(button);
  return event;
}

// Pads are told apart by their instance ids: the stick of the pad moved last steers, with both of
// its own axes; its buttons are the game's keys; a pad that goes away lets go and interrupts.
TEST(SdlGamepads, TheLastMovedPadsStickSteersItsButtonsAreKeysAndLosingItInterrupts) {
  Input input;
  SdlGamepads pads;
  EXPECT_TRUE(pads.Feed(input, Axis(7, SDL_CONTROLLER_AXIS_LEFTX, 32767)));
  pads.Feed(input, Axis(7, SDL_CONTROLLER_AXIS_LEFTY, 0));
  input.BeforeUpdate();
  EXPECT_EQ(input.steering(), glm::vec2(1, 0));
  // SDL's up is negative and the game's is positive, so the sign turns over. This end of the range
  // is one count longer than the other, yet full tilt must still read exactly 1. Pad 7 never sent
  // its x back to zero, so mixing axes between pads would give (1, 1).
  pads.Feed(input, Axis(9, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // another pad, pushed up
  input.BeforeUpdate();
  EXPECT_EQ(input.steering(), glm::vec2(0, 1)) << "the other pad's x does not leak in";

  // The buttons come from pad 7 although pad 9 was the last to move its stick: steering follows
  // one pad, but buttons are not tied to it.
  for (const auto& [button, key] :
       {std::pair{SDL_CONTROLLER_BUTTON_A, Key::Enter}, std::pair{SDL_CONTROLLER_BUTTON_B, Key::Escape},
        std::pair{SDL_CONTROLLER_BUTTON_START, Key::Pause},
        std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}}) {
    pads.Feed(input, PadButton(SDL_CONTROLLERBUTTONDOWN, 7, button));
    input.BeforeUpdate();
    EXPECT_TRUE(input.KeyPressed(key)) << static_cast<int>(button);
    pads.Feed(input, PadButton(SDL_CONTROLLERBUTTONUP, 7, button));
    input.BeforeUpdate();
  }

  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL gives the instance id here, the same number the axis events carried, so this
  // is the pad that steers.
  gone.cdevice.which = 9;
  pads.Feed(input, gone);
  input.BeforeUpdate();
  EXPECT_TRUE(input.interrupted());
  // Pad 7's stick was last reported fully right, but steering does not fall back to it when pad 9
  // goes.
  EXPECT_EQ(input.steering(), glm::vec2(0, 0));
  input.BeforeUpdate();
  EXPECT_FALSE(input.interrupted()) << "one frame only";
  // Keyboard events are left to the other translator, so this one reports them as unused.
  EXPECT_FALSE(pads.Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A)));
}

}  // namespace
}  // namespace whirl
