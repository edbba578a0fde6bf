/*
 * Tells the time and converts it between UTC and local time. UtcNow is the single source of the
 * present: it prefers fixedNow_ and falls back to the system clock. Both conversions read zone_,
 * where a null pointer means UTC, so a clock whose zone lookup threw still works.
 */
#include "platform/device/Clock.h"

#include <exception>

#include <date/tz.h>

#include "platform/log/Log.h"

namespace whirl {

Clock::Clock() : Clock(ZoneFinder([] { return date::current_zone(); })) {}

Clock::Clock(const ZoneFinder& findZone) {
  try {
    zone_ = findZone();
  } catch (const std::exception& e) {
    // A container or a minimal install may have no /etc/localtime; UTC is a usable local time.
    Log::Warn("Device", "No local time zone ({}), using UTC", e.what());
    zone_ = nullptr;
  }
}

Clock::Utc Clock::UtcNow() const {
  if (fixedNow_) return *fixedNow_;
  return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

Clock::Local Clock::ToLocal(Utc instant) const {
  // The microsecond count is kept and only its type changes, so 06:00 UTC reads as 06:00 local.
  if (!zone_) return Local(instant.time_since_epoch());
  return zone_->to_local(instant);
}

Clock::Utc Clock::ToUtc(Local local) const {
  if (!zone_) return Utc(local.time_since_epoch());
  return zone_->to_sys(local, date::choose::earliest);
}

void Clock::SetNow(Utc instant) { fixedNow_ = instant; }

void Clock::Advance(std::chrono::microseconds span) { fixedNow_ = UtcNow() + span; }

bool Clock::SetZone(std::string_view name) {
  try {
    // locate_zone throws before the assignment happens, so an unknown name leaves the former zone
    // in place.
    zone_ = date::locate_zone(name);
    return true;
  } catch (const std::exception& e) {
    Log::Warn("Device", "Unknown time zone ({})", e.what());
    return false;
  }
}

std::string Clock::zoneName() const { return zone_ ? std::string(zone_->name()) : std::string("UTC"); }

}  // namespace whirl
