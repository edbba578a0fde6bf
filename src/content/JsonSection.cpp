/*
 * Reads checked values out of one named object of a JSON document and keeps the first problem in
 * `error`. The readers look their key up through Find, which notes it as asked for and gives null
 * once there is an error, so a caller can read a whole section and test `error` once at the end. A
 * value that fails its check leaves `out` as it was. Finish belongs after the last read, since it
 * reports the keys that no reader asked for.
 */
#include "content/JsonSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace whirl {

using Json = nlohmann::json;

namespace {

// Takes "#RRGGBB" or "#RRGGBBAA" in either case; the short form keeps the alpha of 1 set at the
// start.
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  glm::vec4 colour(1.0f);
  // Each step reads the two digits after position i, so i / 2 is the channel. In "#FF8000", i = 2
  // reads "80", which is 8 * 16 + 0 = 128, and green becomes 128 / 255, about 0.5. Seven
  // characters stop after i = 4, nine after i = 6, the alpha.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned value = 0;
    for (std::size_t k = 1; k <= 2; ++k) {
      const char c = text[i + k];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    colour[static_cast<int>(i / 2)] = static_cast<float>(value) / 255.0f;
  }
  return colour;
}

}  // namespace

JsonSection::JsonSection(const Json& root, const char* name, std::string_view what) : name_(name) {
  const auto found = root.find(name);
  if (found == root.end() || !found->is_object()) {
    Fail(fmt::format("the {} has no \"{}\" object", what, name_));
    return;
  }
  // Points into `root` and copies nothing, so the document must outlive this section and stay
  // unchanged while it is read.
  section_ = &*found;
}

void JsonSection::Finish() {
  // After a failed constructor there is no section to walk, and an earlier problem would keep its
  // place in `error` anyway.
  if (!error.empty()) return;
  for (const auto& [key, value] : section_->items())
    if (std::find(asked_.begin(), asked_.end(), key) == asked_.end())
      return Fail(fmt::format("\"{}\" has an unknown key \"{}\"", name_, key));
}

void JsonSection::Flag(const char* key, bool& out) {
  const Json* value = Find(key);
  if (!value) return;
  if (!value->is_boolean()) return Fail(fmt::format("{} must be true or false", Where(key)));
  out = value->get<bool>();
}

void JsonSection::Multiplier(const char* key, float& out) {
  const Json* value = Find(key);
  if (!value) return;
  // Compared as a double, before the narrowing: 1e39 is above 0 but does not fit a float, and is
  // refused here.
  const bool fits = value->is_number() && value->get<double>() > 0.0 &&
                    value->get<double>() <= std::numeric_limits<float>::max();
  if (!fits) return Fail(fmt::format("{} must be a number above 0", Where(key)));
  out = value->get<float>();
}

void JsonSection::Whole(const char* key, std::int64_t low, std::int64_t high, int& out) {
  const Json* value = Find(key);
  if (!value) return;
  std::optional<std::int64_t> number;
  // The library counts unsigned numbers as integers too, so this test must come first; otherwise a
  // value above the signed maximum would be converted before it was checked. Such a value leaves
  // `number` empty and fails below, as does 5.0, which is stored as a floating-point number.
  if (value->is_number_unsigned()) {
    const auto unsignedNumber = value->get<std::uint64_t>();
    if (unsignedNumber <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      number = static_cast<std::int64_t>(unsignedNumber);
  } else if (value->is_number_integer()) {
    number = value->get<std::int64_t>();
  }
  if (!number || *number < low || *number > high)
    return Fail(fmt::format("{} must be a whole number from {} to {}", Where(key), low, high));
  out = static_cast<int>(*number);  // within int: both bounds are
}

void JsonSection::Number(const char* key, float low, float high, float& out) {
  const Json* value = Find(key);
  if (!value) return;
  // Both bounds are allowed. The negated form also turns away a NaN, for which both comparisons
  // are false.
  if (!value->is_number() || !(value->get<double>() >= low && value->get<double>() <= high))
    return Fail(fmt::format("{} must be a number from {} to {}", Where(key), low, high));
  out = value->get<float>();
}

void JsonSection::Text(const char* key, std::string& out) {
  const Json* value = Find(key);
  if (!value) return;
  if (!value->is_string()) return Fail(fmt::format("{} must be a text", Where(key)));
  out = value->get<std::string>();
}

void JsonSection::Choice(const char* key, const std::vector<std::string_view>& choices, int& out) {
  std::string text;
  Text(key, text);
  // Text has already reported a missing key or a wrong type, and `text` is then still empty and
  // must not be looked up.
  if (!error.empty()) return;
  const auto found = std::find(choices.begin(), choices.end(), text);
  if (found == choices.end())
    return Fail(fmt::format("{} must be one of {}, not \"{}\"", Where(key), fmt::join(choices, ", "), text));
  // The result is the place in `choices`, so their order must match the meaning the caller gives
  // the number: the third choice gives 2.
  out = static_cast<int>(found - choices.begin());
}

void JsonSection::Vector3(const char* key, float limit, glm::vec3& out) {
  const Json* value = Find(key);
  if (!value) return;
  // The shape is tested before the parts, so the three reads below find three numbers. The limit
  // applies to each part by itself, not to the vector's length.
  const bool ok = value->is_array() && value->size() == 3 &&
                  std::all_of(value->begin(), value->end(), [limit](const Json& part) {
                    return part.is_number() && std::fabs(part.get<double>()) <= limit;
                  });
  if (!ok)
    return Fail(fmt::format("{} must be [x, y, z] with each from -{} to {}", Where(key), limit, limit));
  out = glm::vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
}

void JsonSection::Colors(const char* key, std::size_t atLeast, std::vector<glm::vec4>& out) {
  const Json* value = Find(key);
  if (!value) return;
  if (!value->is_array() || value->size() < atLeast)
    return Fail(fmt::format("{} must be a list of at least {} colours", Where(key), atLeast));
  // Gathered apart and moved over at the end, so a bad entry halfway does not leave the caller
  // with part of a list.
  std::vector<glm::vec4> colours;
  for (const Json& entry : *value) {
    const std::optional<glm::vec4> colour =
        entry.is_string() ? ParseHexColor(entry.get<std::string>()) : std::nullopt;
    if (!colour)
      return Fail(fmt::format("{} holds {}, which is not a colour \"#RRGGBB\"", Where(key), entry.dump()));
    colours.push_back(*colour);
  }
  out = std::move(colours);
}

void JsonSection::Fail(std::string message) {
  // Later messages are dropped, so the text names the problem that came first.
  if (error.empty()) error = std::move(message);
}

std::string JsonSection::Where(const char* key) const { return fmt::format("\"{}\".\"{}\"", name_, key); }

const Json* JsonSection::Find(const char* key) {
  // Noted ahead of the error test, so asked_ also holds the keys of reads that were skipped or
  // failed.
  asked_.emplace_back(key);
  // Must come before section_ is used: a constructor that failed has set `error` but no section.
  if (!error.empty()) return nullptr;
  const auto found = section_->find(key);
  if (found == section_->end()) {
    Fail(fmt::format("\"{}\" has no \"{}\"", name_, key));
    return nullptr;
  }
  return &*found;
}

// Does for the document's own keys what Finish does for a section's, with the known names passed
// in. This JSON type keeps its keys sorted, so of several unknown ones the first in that order is
// named; "" means there is none.
std::string UnknownTopLevelKey(const Json& root, const std::vector<std::string_view>& known,
                               std::string_view what) {
  for (const auto& [key, value] : root.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      return fmt::format("the {} has an unknown key \"{}\"", what, key);
  return {};
}

}  // namespace whirl
