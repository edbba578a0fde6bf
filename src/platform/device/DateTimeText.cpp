/*
 * Writes and reads one fixed text form of a date and time. Both directions share one pattern, and
 * a single template serves the UTC and the local type. Reading first checks the text character by
 * character, then lets the date library judge whether the numbers name a real date.
 */
#include "platform/device/DateTimeText.h"

#include <sstream>

namespace whirl {

namespace {

constexpr const char* pattern = "%Y-%m-%d %H:%M:%S";
constexpr std::string_view shape = "0000-00-00 00:00:00";

/// The parser skips spaces and takes short fields; the exact shape is checked first so that only
/// what Format writes is read.
bool HasShape(std::string_view text) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape stands for any digit; every other character must match itself.
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

template <class TimePoint>
std::optional<TimePoint> Parse(std::string_view text) {
  if (!HasShape(text)) return std::nullopt;
  std::istringstream in{std::string(text)};
  TimePoint parsed{};
  in >> date::parse(pattern, parsed);
  if (in.fail()) return std::nullopt;
  return parsed;
}

}  // namespace

std::string DateTimeText::Format(date::sys_time<std::chrono::microseconds> utc) {
  // Without the floor, %S would print the microseconds as decimals, and the text would no longer
  // fit the shape.
  return date::format(pattern, std::chrono::floor<std::chrono::seconds>(utc));
}

std::string DateTimeText::Format(date::local_time<std::chrono::microseconds> local) {
  return date::format(pattern, std::chrono::floor<std::chrono::seconds>(local));
}

std::optional<date::sys_seconds> DateTimeText::ParseUtc(std::string_view text) {
  return Parse<date::sys_seconds>(text);
}

std::optional<date::local_seconds> DateTimeText::ParseLocal(std::string_view text) {
  return Parse<date::local_seconds>(text);
}

}  // namespace whirl
