// The one text form of a date and time that the game stores and shows: "2026-12-23 06:45:46",
// to the second, the same for UTC and local times. What Format writes, Parse reads back exactly.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <date/date.h>

namespace whirl {

class DateTimeText {
 public:
  /// "YYYY-MM-DD hh:mm:ss", 24-hour clock; parts of a second are dropped (rounded down).
  static std::string Format(date::sys_time<std::chrono::microseconds> utc);
  static std::string Format(date::local_time<std::chrono::microseconds> local);

  /// The time a text of exactly that form names, or nothing for any other text (other
  /// separators, missing or extra characters, an impossible date such as 2026-02-30, hour 24).
  static std::optional<date::sys_seconds> ParseUtc(std::string_view text);
  static std::optional<date::local_seconds> ParseLocal(std::string_view text);
};

}  // namespace whirl
