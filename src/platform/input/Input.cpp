#include "platform/input/Input.h"

namespace whirl {

void Input::BeforeUpdate() {
  pointer_.Latch();
  for (ButtonLatch& key : keys_) key.Latch();
  // A press or release frame shows where it happened, so steering starts from the touch point
  // even when the finger moved on before the frame; the next frame follows every move since.
  const bool changed = pointer_.pressed() || pointer_.released();
  pointerPosition_ = changed ? pointer_.changeAt() : rawPointer_;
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
}

}  // namespace whirl
