#include "platform/input/ButtonLatch.h"

namespace whirl {

void ButtonLatch::Press(glm::vec2 at) {
  if (!rawDown_) Push(true, at);
}

void ButtonLatch::Release(glm::vec2 at) {
  if (rawDown_) Push(false, at);
}

void ButtonLatch::Push(bool down, glm::vec2 at) {
  rawDown_ = down;
  if (count_ == capacity) {
    // Changes alternate, so the newest waiting one is the opposite of this one: drop both.
    --count_;
    return;
  }
  waiting_[static_cast<std::size_t>((first_ + count_) % capacity)] = {down, at};
  ++count_;
}

void ButtonLatch::Latch() {
  pressed_ = false;
  released_ = false;
  if (count_ == 0) return;
  const Change& change = waiting_[static_cast<std::size_t>(first_)];
  first_ = (first_ + 1) % capacity;
  --count_;
  held_ = change.down;
  pressed_ = change.down;
  released_ = !change.down;
  changeAt_ = change.at;
}

}  // namespace whirl
