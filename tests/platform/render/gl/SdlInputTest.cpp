#include "platform/render/gl/SdlInput.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace whirl {
namespace {

// A 540 x 960 window drawn at twice the density, as on a phone or a high-density screen.
const glm::ivec2 window(540, 960), pixels(1080, 1920);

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

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, ALeftClickIsThePointerInPixelsFromTheBottomLeft) {
  Input input;
  EXPECT_TRUE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), window, pixels));
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerPressed());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(200.0f, 1920.0f - 120.0f));

  SdlInput::Feed(input, Mouse(SDL_MOUSEMOTION, 270, 480), window, pixels);
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(540.0f, 960.0f));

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
  for (const Case c :
       {Case{SDL_SCANCODE_LEFT, Key::Left}, Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_D, Key::D},
        Case{SDL_SCANCODE_SPACE, Key::Space}, Case{SDL_SCANCODE_AC_BACK, Key::Escape}}) {
    SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, c.code), window, pixels);
    input.BeforeUpdate();
    EXPECT_TRUE(input.KeyPressed(c.key)) << SDL_GetScancodeName(c.code);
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
  EXPECT_FALSE(SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A), window, pixels, true));
  EXPECT_TRUE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONUP, 5, 5), window, pixels, true));
  input.BeforeUpdate();
  EXPECT_TRUE(input.pointerReleased());
  EXPECT_FALSE(SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), window, pixels, true));
}

TEST(SdlInput, LosingFocusLetsGoOfEverything) {
  Input input;
  SdlInput::Feed(input, Mouse(SDL_MOUSEBUTTONDOWN, 5, 5), window, pixels);
  SdlInput::Feed(input, KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP), window, pixels);
  input.BeforeUpdate();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(SdlInput::Feed(input, focus, window, pixels));
  input.BeforeUpdate();
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_FALSE(input.KeyHeld(Key::Up));
}

}  // namespace
}  // namespace whirl
