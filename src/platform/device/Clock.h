// Wall-clock time for the game (daily rewards, tournament days), as UTC and as local time in the
// machine's zone. The game owns one; a test sets it to a fixed instant and moves it by hand.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <date/date.h>

namespace date {
class time_zone;
}

namespace whirl {

class Clock {
 public:
  /// A UTC instant, microseconds since 1970-01-01 00:00:00 UTC.
  using Utc = date::sys_time<std::chrono::microseconds>;
  /// A local date and time, as a wall clock in the clock's zone shows it.
  using Local = date::local_time<std::chrono::microseconds>;

  /// Finds the zone local time is in; may throw when there is none.
  using ZoneFinder = std::function<const date::time_zone*()>;

  /// Follows the system clock; local time is in the machine's zone, or UTC (logged) when the
  /// machine has none or its rules cannot be read.
  Clock();
  /// The same, with the machine's zone found by `findZone` (tests).
  explicit Clock(const ZoneFinder& findZone);

  Utc UtcNow() const;
  Local LocalNow() const { return ToLocal(UtcNow()); }
  Local ToLocal(Utc instant) const;
  /// The instant a local time names; in a repeated hour the earlier one, in a skipped hour the
  /// instant the clocks jumped at.
  Utc ToUtc(Local local) const;

  /// Stops following the system clock: now is `instant` until set or advanced.
  void SetNow(Utc instant);
  /// Moves a set clock forward (or back, for a negative span); a clock that follows the system
  /// is first set to the system's now.
  void Advance(std::chrono::microseconds span);
  /// Follows the system clock again.
  void FollowSystem() { fixedNow_.reset(); }
  bool isSet() const { return fixedNow_.has_value(); }

  /// Uses a zone of the time zone database ("Europe/Paris") for local time. An unknown name, or a
  /// zone whose rules cannot be read, is logged and changes nothing.
  bool SetZone(std::string_view name);
  /// The zone local time is in ("UTC" when the machine has none).
  std::string zoneName() const;

 private:
  const date::time_zone* zone_ = nullptr;  // nullptr: local time is UTC
  std::optional<Utc> fixedNow_;
};

}  // namespace whirl
