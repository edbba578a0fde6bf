/*
 * Checks JSON values and throws a RecipeProblem holding the field's path at the first one that
 * does not fit. RecipeFields wraps one object: Find records each key it is asked for, and Need,
 * Number and Text all go through it. Finish compares that record with the keys present, so it has
 * to be called after the last read.
 */
#include "platform/audio/RecipeJson.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace whirl {

namespace {

/// The value as a reader would write it, short enough for a log line.
std::string Shown(const nlohmann::json& value) {
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
  // throw from inside the error report.
  return Log::Printable(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 40);
}

}  // namespace

void RefuseValue(const std::string& where, std::string_view expected, const nlohmann::json& value) {
  throw RecipeProblem{fmt::format("{} must be {}, not {}", where, expected, Shown(value))};
}

float NumberIn(const nlohmann::json& value, const std::string& where, double low, double high) {
  // NAN fails both comparisons below, so a value of the wrong kind and one out of range share a
  // single refusal.
  const double number = value.is_number() ? value.get<double>() : NAN;
  if (!(number >= low && number <= high))
    RefuseValue(where, fmt::format("a number from {} to {}", low, high), value);
  return static_cast<float>(number);
}

std::int64_t WholeIn(const nlohmann::json& value, const std::string& where, std::int64_t low,
                     std::int64_t high) {
  // A number past int64's top is unsigned in JSON and cannot be read as int64.
  const bool whole =
      value.is_number_integer() &&
      !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high));
  // The 0 only stands in for a value that `whole` has already ruled out; it is refused even when 0
  // lies in the range.
  const std::int64_t number = whole ? value.get<std::int64_t>() : 0;
  if (!whole || number < low || number > high)
    RefuseValue(where, fmt::format("a whole number from {} to {}", low, high), value);
  return number;
}

// Returns the very reference it was given, so the result lives only as long as the caller's JSON.
const nlohmann::json& ArrayOf(const nlohmann::json& value, const std::string& where, std::size_t least,
                              std::size_t most) {
  if (!value.is_array() || value.size() < least || value.size() > most)
    RefuseValue(where,
                least == most ? fmt::format("a list of {}", least)
                              : fmt::format("a list of {} to {} items", least, most),
                value);
  return value;
}

std::string ItemPath(const std::string& where, std::size_t index) {
  return fmt::format("{}[{}]", where, index);
}

// Keeps a reference to `value`, which must outlive this object. name_ is built from where_, not
// from the moved-from parameter, and that relies on where_ being declared before name_.
RecipeFields::RecipeFields(const nlohmann::json& value, std::string where, std::string_view name)
    : object_(value), where_(std::move(where)), name_(where_.empty() ? std::string(name) : where_) {
  if (!value.is_object()) RefuseValue(name_, "an object", value);
}

const nlohmann::json* RecipeFields::Find(std::string_view key) {
  // Stores a view, not a copy, so the key's characters must stay alive until Finish; string
  // literals do. An absent key is recorded too.
  asked_.push_back(key);
  const auto found = object_.find(key);
  return found == object_.end() ? nullptr : &*found;
}

const nlohmann::json& RecipeFields::Need(std::string_view key) {
  const nlohmann::json* value = Find(key);
  if (!value) throw RecipeProblem{fmt::format("{} is missing", Where(key))};
  return *value;
}

float RecipeFields::Number(std::string_view key, double low, double high, float fallback) {
  const nlohmann::json* value = Find(key);
  return value ? NumberIn(*value, Where(key), low, high) : fallback;
}

std::string RecipeFields::Text(std::string_view key, std::size_t minLength, std::size_t maxLength) {
  const nlohmann::json& value = Need(key);
  // The kind is tested first because get_ref throws the library's own type error on anything but a
  // string, and a handler for RecipeProblem would not catch that.
  if (!value.is_string() || value.get_ref<const std::string&>().size() < minLength ||
      value.get_ref<const std::string&>().size() > maxLength)
    RefuseValue(Where(key), fmt::format("a text of {} to {} characters", minLength, maxLength), value);
  return value.get<std::string>();
}

void RecipeFields::Finish() {
  for (const auto& [key, value] : object_.items()) {
    if (key == "about") {
      if (!value.is_string()) RefuseValue(Where(key), "a text", value);
    } else if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) {
      throw RecipeProblem{fmt::format("{} has a key nothing reads: {}", name_, Log::Quoted(key, 40))};
    }
  }
}

std::string RecipeFields::Where(std::string_view key) const {
  return where_.empty() ? std::string(key) : fmt::format("{}.{}", where_, key);
}

}  // namespace whirl
