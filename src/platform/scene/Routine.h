// A routine is a C++20 coroutine that a component starts and the scene resumes: it waits on game
// time (`co_await Wait(0.25)`) or for the next frame (`co_await NextFrame()`). It belongs to the
// component that started it and is stopped when that component's object is destroyed or
// deactivated.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/scene/RoutineFramePool.h"
#include "platform/time/Time.h"

namespace whirl {

class RoutineRunner;

/// Handle to a started routine, for `Component::StopRoutine`. 0 is no routine.
using RoutineId = unsigned long long;

/// The return type of a routine body. Move-only; starting it hands it to the scene.
class Routine {
 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    Micros wakeAt = 0;                // game time at which a timed wait ends
    std::int64_t suspendedFrame = 0;  // a routine never resumes in the frame it suspended in

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    // Frames come from a pool: routines are started per contact, and a heap allocation each
    // time would break the no-allocation budget of a fixed step.
    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      RoutineFramePool::Free(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// Gives up ownership of the coroutine (the runner takes it).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Awaitable: resumes the routine after `Update` on the first frame whose game time is at or
/// past now + seconds (never in the frame it was issued in).
struct Wait {
  // A constructor, since clang 14 has no parenthesised aggregate initialisation.
  explicit Wait(double delay) : seconds(delay) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

/// Awaitable: resumes the routine on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace whirl
