// One button (a key, the pointer) between the app's raw events and the state a frame shows. A
// frame shows at most one change, so that a press and release that both come between two frames
// show as pressed on one frame and released on the next: no reader misses a quick tap.
#pragma once

#include <array>

#include <glm/vec2.hpp>

namespace whirl {

class ButtonLatch {
 public:
  /// Changes waiting for their frame; beyond this (a long stall full of taps) the newest press
  /// and release cancel out.
  static constexpr int capacity = 8;

  /// Raw events, at any time between frames; `at` is where it happened (the pointer). A press
  /// while already pressed, or a release while released, is ignored.
  void Press(glm::vec2 at = {});
  void Release(glm::vec2 at = {});

  /// Starts a frame: shows the oldest waiting change, if any.
  void Latch();

  /// Down during this frame.
  bool held() const { return held_; }
  /// Went down at the start of this frame.
  bool pressed() const { return pressed_; }
  /// Went up at the start of this frame.
  bool released() const { return released_; }
  /// Where the change this frame shows happened (valid when pressed() or released()).
  glm::vec2 changeAt() const { return changeAt_; }
  /// Whether changes still wait for later frames.
  bool changesWaiting() const { return count_ > 0; }

 private:
  struct Change {
    bool down;
    glm::vec2 at;
  };
  void Push(bool down, glm::vec2 at);

  std::array<Change, capacity> waiting_{};
  int first_ = 0;
  int count_ = 0;
  bool rawDown_ = false;  // the state after every event so far
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  glm::vec2 changeAt_{0.0f};
};

}  // namespace whirl
