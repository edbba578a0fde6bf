// A handle to one tween, and the builder that sets it up right after it is made:
//   tweens.To(get, set, 0, 3.0).SetId("count_down").SetDelay(0.6).OnComplete(fn);
// Like an object reference it is an index and a generation: once the tween has completed or was
// killed, the handle reads empty and every call on it does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace whirl {

class TweenSystem;
struct TweenRecord;

class Tween {
 public:
  Tween() = default;

  // Set-up. Each returns the handle again for chaining. Delay, ease, loops and relative take
  // effect when set before the delay ends, that is while building the tween.

  /// The id that Kill, Pause, Play, Restart and IsTweening of the tween system look for.
  Tween SetId(std::string_view id);
  /// Seconds to wait before the start value is read and the motion begins. Counted once, not
  /// per loop; a restart waits again.
  Tween SetDelay(double seconds);
  Tween SetEase(Ease ease);
  /// `loops` legs of the duration each (0 and 1 both mean one); -1 repeats until killed.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The end value becomes an offset added to the value read when the delay ends.
  Tween SetRelative(bool relative = true);
  /// Runs on wall time after the frame cap, ignoring the time scale (menus while paused).
  Tween SetUnscaled(bool unscaled = true);
  /// The tween dies with this object, silently. The transform helpers set it themselves; set it
  /// whenever the getter or setter reaches into an object.
  Tween SetTarget(const GameObject& object);
  Tween SetTarget(const ObjectRef& object);
  /// Called after each write of the value (not during the delay), the last one included.
  Tween OnUpdate(std::function<void()> callback);
  /// Called once, after the last write. The tween is already gone inside it, so the callback may
  /// start a tween with the same id, or kill or restart others.
  Tween OnComplete(std::function<void()> callback);

  // Control.

  /// True from creation until the tween completes, is killed or loses its target.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  /// Active and not paused.
  bool IsPlaying() const;
  /// Stops the clock of the tween; the value stays where it is.
  void Pause();
  /// Resumes a paused tween from where it stopped.
  void Play();
  /// Writes the start values back (when the delay had ended) and plays again from the start,
  /// delay included.
  void Restart();
  /// Stops the tween without calling back.
  void Kill();

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}
  TweenRecord* Get() const;

  TweenSystem* system_ = nullptr;  // the system outlives every use of the handle in its scene
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace whirl
