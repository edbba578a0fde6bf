// What the player does, as every component sees it during one frame: the primary pointer (the
// mouse, or the first finger), a few keys and a steering stick (a gamepad's left stick, else the
// arrow and WASD keys). The app feeds raw events as they arrive (translated from SDL, so this
// knows nothing of SDL); BeforeUpdate latches them once per frame, so every Update of a frame
// reads the same state.
//
// Screen positions are in pixels with the origin at the bottom-left corner, y going up (window
// systems put it at the top-left: convert with FromTopLeft).
//
// Read pressed and released in Update or later: fixed steps run before the latch, so a
// FixedUpdate may see a frame's press in none or several of the next frame's steps.
#pragma once

#include <array>
#include <cassert>

#include <glm/vec2.hpp>

#include "platform/input/ButtonLatch.h"
#include "platform/input/Key.h"
#include "platform/scene/SceneSystem.h"

namespace whirl {

class Input : public SceneSystem {
 public:
  /// Latches the events fed since the last frame.
  void BeforeUpdate() override;

  /// Raw events from the app, at any time between frames; positions as described above.
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  /// Up where the pointer last was (a finger lifted, a button released outside the window).
  void PointerUp();
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// A gamepad's left stick, each axis -1..1, x right and y up; (0, 0) when centred or gone.
  void StickMoved(const glm::vec2& axes) { rawStick_ = axes; }
  /// Lets go of everything that is down, as the app must when the window loses focus (the
  /// releases would never arrive). Each shows as released on its frame.
  void ReleaseAll();
  /// The player was taken away from the game (the window lost focus, the gamepad went away).
  void Interrupt() { rawInterrupted_ = true; }
  /// An interruption arrived since the last frame (true on one frame).
  bool interrupted() const { return interrupted_; }

  /// A window position (origin top-left, y down) in this system's screen positions.
  static glm::vec2 FromTopLeft(float x, float y, float screenHeight) { return {x, screenHeight - y}; }

  /// The pointer is down during this frame.
  bool pointerHeld() const { return pointer_.held(); }
  /// The pointer went down at the start of this frame.
  bool pointerPressed() const { return pointer_.pressed(); }
  /// The pointer went up at the start of this frame.
  bool pointerReleased() const { return pointer_.released(); }
  /// Where the pointer is this frame, in pixels from the bottom-left corner; on a press or
  /// release frame, where that happened (moves fed after it show from the next frame on).
  glm::vec2 pointerPosition() const { return pointerPosition_; }

  /// Where the player steers without a pointer this frame, length 0..1 (1: full speed): the
  /// stick beyond its dead zone (scaled so that the dead zone's edge is 0) times the sensitivity,
  /// else the held arrow and WASD keys.
  glm::vec2 steering() const { return steering_; }
  /// Stick travel, 0..1, that counts as centred.
  float deadZone = 0.2f;
  /// Factor on the stick's reach; full speed comes sooner above 1.
  float sensitivity = 1.0f;

  bool KeyHeld(Key key) const { return keys_[Index(key)].held(); }
  /// The key went down at the start of this frame (true on that one frame only).
  bool KeyPressed(Key key) const { return keys_[Index(key)].pressed(); }
  bool KeyReleased(Key key) const { return keys_[Index(key)].released(); }

 private:
  static std::size_t Index(Key key) {
    assert(static_cast<int>(key) >= 0 && static_cast<int>(key) < keyCount);
    return static_cast<std::size_t>(key);
  }

  ButtonLatch pointer_;
  std::array<ButtonLatch, keyCount> keys_{};
  glm::vec2 rawPointer_{0.0f};       // the latest position fed
  glm::vec2 pointerPosition_{0.0f};  // the position this frame shows
  glm::vec2 rawStick_{0.0f};
  bool rawInterrupted_ = false;
  bool interrupted_ = false;
  glm::vec2 steering_{0.0f};
};

}  // namespace whirl
