#include "platform/device/Clock.h"

#include <exception>
#include <string>

#include <date/tz.h>

#include "platform/log/Log.h"

namespace whirl {

namespace {

/// Why the zone's rules cannot be read; empty when they can. The database reads them from the
/// zone's file at its first use, and a read that fails there throws: reading them at once keeps
/// that failure here, where it can be handled.
std::string RulesProblem(const date::time_zone& zone) {
  try {
    zone.get_info(date::sys_seconds{});
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

Clock::Clock() : Clock(ZoneFinder([] { return date::current_zone(); })) {}

Clock::Clock(const ZoneFinder& findZone) {
  try {
    zone_ = findZone();
  } catch (const std::exception& e) {
    // A container or a minimal install may have no /etc/localtime; UTC is a usable local time.
    Log::Warn("Device", "No local time zone ({}), using UTC", e.what());
    zone_ = nullptr;
  }
  if (!zone_) return;
  if (const std::string problem = RulesProblem(*zone_); !problem.empty()) {
    Log::Warn("Device", "The rules of the local time zone {} could not be read ({}), using UTC",
              zone_->name(), problem);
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
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(name);
  } catch (const std::exception& e) {
    Log::Warn("Device", "Unknown time zone ({})", e.what());
    return false;
  }
  if (const std::string problem = RulesProblem(*zone); !problem.empty()) {
    Log::Warn("Device", "The rules of the time zone {} could not be read ({}); the zone is unchanged", name,
              problem);
    return false;
  }
  zone_ = zone;
  return true;
}

std::string Clock::zoneName() const { return zone_ ? std::string(zone_->name()) : std::string("UTC"); }

}  // namespace whirl
