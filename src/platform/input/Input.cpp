/*
 * Event methods change only the raw values and the latches; BeforeUpdate then derives what the
 * frame's readers see. Each latch moves on by at most one change per call, so it must run exactly
 * once a frame.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace whirl {

namespace {

glm::vec2 ClampToUnit(const glm::vec2& v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

void Input::BeforeUpdate() {
  pointer_.Latch();
  for (ButtonLatch& key : keys_) key.Latch();
  // A press or release frame shows where it happened, so steering starts from the touch point
  // even when the finger moved on before the frame; the next frame follows every move since.
  const bool changed = pointer_.pressed() || pointer_.released();
  pointerPosition_ = changed ? pointer_.changeAt() : rawPointer_;
  interrupted_ = rawInterrupted_;
  rawInterrupted_ = false;

  const float travel = std::min(glm::length(rawStick_), 1.0f);
  if (travel > deadZone && deadZone < 1.0f) {
    // With a dead zone of 0.2, a travel of 0.6 gives 0.4 / 0.8 = 0.5. A sensitivity of 3 makes
    // that 1.5, which ClampToUnit cuts to 1.
    const float reach = (travel - deadZone) / (1.0f - deadZone);
    steering_ = ClampToUnit(glm::normalize(rawStick_) * reach * sensitivity);
  } else {
    const auto held = [this](Key a, Key b) { return KeyHeld(a) || KeyHeld(b); };
    const glm::vec2 keys(
        static_cast<float>(held(Key::Right, Key::D)) - static_cast<float>(held(Key::Left, Key::A)),
        static_cast<float>(held(Key::Up, Key::W)) - static_cast<float>(held(Key::Down, Key::S)));
    // Opposite keys cancel to zero, which normalize cannot take. Two keys at right angles would
    // give 1.41, so normalizing keeps diagonals no faster.
    steering_ = glm::length(keys) > 0.0f ? glm::normalize(keys) : glm::vec2(0.0f);
  }
}

void Input::PointerDown(float x, float y) {
  rawPointer_ = {x, y};
  pointer_.Press(rawPointer_);
}

void Input::PointerMove(float x, float y) { rawPointer_ = {x, y}; }

void Input::PointerUp(float x, float y) {
  rawPointer_ = {x, y};
  pointer_.Release(rawPointer_);
}

void Input::PointerUp() { pointer_.Release(rawPointer_); }

void Input::KeyDown(Key key) { keys_[Index(key)].Press(); }

void Input::KeyUp(Key key) { keys_[Index(key)].Release(); }

void Input::ReleaseAll() {
  pointer_.Release(rawPointer_);
  for (ButtonLatch& key : keys_) key.Release();
  // The stick has no latch, so it is centred by hand.
  rawStick_ = glm::vec2(0.0f);
}

}  // namespace whirl
