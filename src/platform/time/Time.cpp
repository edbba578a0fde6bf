#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace whirl {

Micros ToMicros(double seconds) {
  // Past the range, llround's result is unspecified: on x86 it is negative, so 1e308 s would be none.
  const double most = ToSeconds(maxSpan);
  if (!(std::fabs(seconds) < most)) return seconds >= most ? maxSpan : 0;
  return std::llround(seconds * 1e6);
}

int Time::BeginFrame(double realSeconds) {
  ++frameCount_;
  unscaledDelta_ = std::clamp<Micros>(ToMicros(realSeconds), 0, maxFrame);
  delta_ = std::llround(static_cast<double>(unscaledDelta_) * timeScale_);
  now_ += delta_;

  Micros behind = now_ - fixedNow_;
  int steps = static_cast<int>(behind / fixedStep);
  // At scale 2 a capped frame adds 200000; from level clocks that is 10 steps, so 40000 is skipped
  // and 8 remain.
  if (steps > maxStepsPerFrame) {
    // Drop what cannot be caught up, keeping the phase of the fixed clock.
    fixedNow_ += static_cast<Micros>(steps - maxStepsPerFrame) * fixedStep;
    steps = maxStepsPerFrame;
  }
  return steps;
}

void Time::BeginFixedStep() {
  inFixedStep_ = true;
  fixedNow_ += fixedStep;
  ++tick_;
}

void Time::EndFixedStep() { inFixedStep_ = false; }

double Time::deltaTime() const { return inFixedStep_ ? ToSeconds(fixedStep) : ToSeconds(delta_); }

double Time::time() const { return ToSeconds(now()); }

void Time::SetTimeScale(double scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0, scale) : 1.0; }

}  // namespace whirl
