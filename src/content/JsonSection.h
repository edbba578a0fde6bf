// Reads one object of a shipped JSON file strictly: every key asked for must be there with the
// right kind of value, and Finish refuses any key nobody asked for, so a misspelt key cannot go
// unnoticed. The first problem found is kept as one sentence in `error`; later reads do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace whirl {

class JsonSection {
 public:
  /// The object `name` of `root`, a `what` ("tuning"); its absence is the first error.
  JsonSection(const nlohmann::json& root, const char* name, std::string_view what);

  void Flag(const char* key, bool& out);
  /// A number above 0 that fits a float.
  void Multiplier(const char* key, float& out);
  void Whole(const char* key, std::int64_t low, std::int64_t high, int& out);
  /// A number from `low` to `high`.
  void Number(const char* key, float low, float high, float& out);
  void Text(const char* key, std::string& out);
  /// One of `choices`; `out` becomes its index.
  void Choice(const char* key, const std::vector<std::string_view>& choices, int& out);
  /// [x, y, z], each within ±`limit`.
  void Vector3(const char* key, float limit, glm::vec3& out);
  /// A list of at least `atLeast` colours written "#RRGGBB" or "#RRGGBBAA".
  void Colors(const char* key, std::size_t atLeast, std::vector<glm::vec4>& out);
  /// Refuses a key that no read asked for.
  void Finish();
  void Fail(std::string message);
  /// "\"section\".\"key\"", for messages.
  std::string Where(const char* key) const;

  std::string error;

 private:
  const nlohmann::json* Find(const char* key);

  const char* name_;
  const nlohmann::json* section_ = nullptr;
  std::vector<std::string_view> asked_;
};

/// The error of a file that holds keys other than `known` at its top level; empty when it holds none.
std::string UnknownTopLevelKey(const nlohmann::json& root, const std::vector<std::string_view>& known,
                               std::string_view what);

}  // namespace whirl
