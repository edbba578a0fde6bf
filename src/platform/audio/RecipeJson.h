// Strict reading of the recipe files' JSON: every value is checked for its kind and range, an
// object may hold only the keys asked for, and the first problem stops the recipe being read with
// the field's path ("layers[1].envelope.attack") and what is wrong, for one sentence of the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace whirl {

/// Why a recipe cannot be read: the field and the fault, without the file or the recipe's name.
struct RecipeProblem {
  std::string text;
};

/// Refuses the value at `where` because it is not `expected` ("a number from 0 to 1").
[[noreturn]] void RefuseValue(const std::string& where, std::string_view expected,
                              const nlohmann::json& value);

/// A number from `low` to `high`, as a float.
float NumberIn(const nlohmann::json& value, const std::string& where, double low, double high);
/// A whole number from `low` to `high`.
std::int64_t WholeIn(const nlohmann::json& value, const std::string& where, std::int64_t low,
                     std::int64_t high);
/// An array of `least` to `most` items.
const nlohmann::json& ArrayOf(const nlohmann::json& value, const std::string& where, std::size_t least,
                              std::size_t most);

/// One JSON object being read. Reading a key marks it asked for; Finish refuses any other key.
class RecipeFields {
 public:
  /// Refuses `value` unless it is an object. `where` is its path, empty for a recipe itself, which
  /// problems then call `name` ("the sound").
  RecipeFields(const nlohmann::json& value, std::string where, std::string_view name = "the recipe");

  /// The value of `key`, or nullptr when it is absent.
  const nlohmann::json* Find(std::string_view key);
  /// The value of `key`; its absence is a problem.
  const nlohmann::json& Need(std::string_view key);
  /// A number from `low` to `high`, or `fallback` when the key is absent.
  float Number(std::string_view key, double low, double high, float fallback);
  /// Text from `minLength` to `maxLength` bytes.
  std::string Text(std::string_view key, std::size_t minLength, std::size_t maxLength);
  /// Refuses every key not yet asked for. "about", a note for the person who reads the file, is
  /// always allowed.
  void Finish();
  /// The path of `key` inside this object, for problems.
  std::string Where(std::string_view key) const;

 private:
  const nlohmann::json& object_;
  std::string where_;
  std::string name_;
  std::vector<std::string_view> asked_;
};

/// "[index]" after `where`, for an item of an array.
std::string ItemPath(const std::string& where, std::size_t index);

}  // namespace whirl
