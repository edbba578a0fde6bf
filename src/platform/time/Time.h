// Game time for one scene: a variable frame time with a cap, a fixed physics tick fed from an
// accumulator, and a time scale. Times are integer microseconds so that sums are exact: a 3 s
// wait started at 0.6 s ends at exactly 3.6 s, whatever the frame lengths were.
#pragma once

#include <cstdint>

namespace whirl {

/// A span or point of game time in microseconds.
using Micros = std::int64_t;

/// The longest span of game time that is counted: about 73,000 years, short enough to add to any
/// clock without overflow.
inline constexpr Micros maxSpan = INT64_MAX / 4;

/// Seconds to microseconds, rounded to the nearest microsecond. A span longer than maxSpan,
/// infinity included, counts as maxSpan; a negative one that long, and NaN, as 0.
Micros ToMicros(double seconds);
/// Microseconds to seconds.
constexpr double ToSeconds(Micros micros) { return static_cast<double>(micros) * 1e-6; }

class Time {
 public:
  /// The fixed physics step: 0.02 s of game time.
  static constexpr Micros fixedStep = 20000;
  /// Longest real frame that counts; a longer one (a stall, a debugger) counts as this long.
  static constexpr Micros maxFrame = 100000;
  /// Most fixed steps run in one frame; time beyond them is dropped rather than caught up.
  static constexpr int maxStepsPerFrame = 8;

  /// Starts a frame that took `realSeconds` of wall time. Advances game time by the capped,
  /// scaled frame time and returns how many fixed steps are due in this frame.
  int BeginFrame(double realSeconds);
  /// Brackets one fixed step: while inside, `deltaTime()` is the fixed step and `time()` the
  /// fixed clock, as physics code expects.
  void BeginFixedStep();
  void EndFixedStep();
  /// Game seconds of this frame (or of the fixed step while inside one); 0 while paused.
  double deltaTime() const;
  /// Wall seconds of this frame after the cap, ignoring the time scale.
  double unscaledDeltaTime() const { return ToSeconds(unscaledDelta_); }
  /// Game seconds since the scene started (the fixed clock while inside a fixed step).
  double time() const;
  /// Game time now, in microseconds (the frame clock; see `time()`).
  Micros now() const { return inFixedStep_ ? fixedNow_ : now_; }
  /// Game time gathered toward the next fixed step, 0 up to the step: where a frame falls between
  /// two steps, which a replay must start from again.
  Micros fixedLag() const { return now_ - fixedNow_; }
  /// The fixed step in seconds.
  static constexpr double fixedDeltaTime() { return ToSeconds(fixedStep); }

  /// Scales game time against wall time; 0 pauses game time (and with it physics, routines and
  /// tweens). Negative values are treated as 0.
  void SetTimeScale(double scale);
  double timeScale() const { return timeScale_; }

  /// Frames begun so far (the first frame is frame 1 while it runs).
  std::int64_t frameCount() const { return frameCount_; }
  /// Fixed steps run so far: the game's integer tick clock.
  std::int64_t tick() const { return tick_; }
  bool inFixedStep() const { return inFixedStep_; }

  /// Frame rate the app loop aims for; -1 means as fast as it can. The game only sets it.
  int targetFrameRate = -1;

 private:
  double timeScale_ = 1.0;
  Micros now_ = 0;
  Micros fixedNow_ = 0;
  Micros delta_ = 0;
  Micros unscaledDelta_ = 0;
  std::int64_t frameCount_ = 0;
  std::int64_t tick_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace whirl
