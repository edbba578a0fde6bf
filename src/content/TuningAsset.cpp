#include "content/TuningAsset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/TextFile.h"
#include "progression/RemoteManager.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"

namespace whirl {

namespace {

using Json = nlohmann::json;

/// What is wrong with a ","-separated weights text, or nothing. The game would read a bad part
/// as 0 and go on; a shipped file gets no such leniency.
std::string CheckWeights(std::string_view text) {
  std::vector<std::string> parts;
  Tovo::SplitRawRemoteSettingsStringWithChar(',', text, parts);
  bool anyPositive = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> weight = Tovo::ParseDecimal(parts[i]);
    if (!weight || *weight < 0 || *weight > Tovo::maxWeight)
      return fmt::format("weight {} (\"{}\") is not a whole number from 0 to {}", i + 1, parts[i],
                         Tovo::maxWeight);
    anyPositive = anyPositive || *weight > 0;
  }
  if (!anyPositive) return "no weight is above 0, so there would be nothing to draw";
  return {};
}

/// Reads the keys of one manager's object; the first problem found is kept in `error`. The keys
/// it was asked for are the known ones: Finish refuses any other.
class SectionReader {
 public:
  SectionReader(const Json& root, const char* name) : name_(name) {
    const auto found = root.find(name);
    if (found == root.end() || !found->is_object()) {
      Fail(fmt::format("the tuning has no \"{}\" object", name_));
      return;
    }
    section_ = &*found;
  }

  /// Refuses a key that no read asked for (a misspelt key must not go unnoticed).
  void Finish() {
    if (!error.empty()) return;
    for (const auto& [key, value] : section_->items())
      if (std::find(asked_.begin(), asked_.end(), key) == asked_.end())
        return Fail(fmt::format("\"{}\" has an unknown key \"{}\"", name_, key));
  }

  void Flag(const char* key, bool& out) {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) return Fail(fmt::format("{} must be true or false", Where(key)));
    out = value->get<bool>();
  }

  void Multiplier(const char* key, float& out) {
    const Json* value = Find(key);
    if (!value) return;
    const bool fits = value->is_number() && value->get<double>() > 0.0 &&
                      value->get<double>() <= std::numeric_limits<float>::max();
    if (!fits) return Fail(fmt::format("{} must be a number above 0", Where(key)));
    out = value->get<float>();
  }

  void Whole(const char* key, std::int64_t low, std::int64_t high, int& out) {
    const Json* value = Find(key);
    if (!value) return;
    std::optional<std::int64_t> number;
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

  void Text(const char* key, std::string& out) {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_string()) return Fail(fmt::format("{} must be a text", Where(key)));
    out = value->get<std::string>();
  }

  /// Stages separated by "/", each a weights text.
  void Stages(const char* key, std::string& out) {
    Text(key, out);
    if (!error.empty()) return;
    std::vector<std::string> stages;
    Tovo::SplitRawRemoteSettingsStringWithChar('/', out, stages);
    for (std::size_t i = 0; i < stages.size(); ++i)
      if (std::string problem = CheckWeights(stages[i]); !problem.empty())
        return Fail(fmt::format("{}: stage {} (\"{}\"): {}", Where(key), i + 1, stages[i], problem));
  }

  void Weights(const char* key, std::string& out) {
    Text(key, out);
    if (!error.empty()) return;
    if (std::string problem = CheckWeights(out); !problem.empty())
      Fail(fmt::format("{} (\"{}\"): {}", Where(key), out, problem));
  }

  std::string error;

 private:
  const Json* Find(const char* key) {
    asked_.emplace_back(key);
    if (!error.empty()) return nullptr;
    const auto found = section_->find(key);
    if (found == section_->end()) {
      Fail(fmt::format("\"{}\" has no \"{}\"", name_, key));
      return nullptr;
    }
    return &*found;
  }
  std::string Where(const char* key) const { return fmt::format("\"{}\".\"{}\"", name_, key); }
  void Fail(std::string message) {
    if (error.empty()) error = std::move(message);
  }

  const char* name_;
  const Json* section_ = nullptr;
  std::vector<std::string_view> asked_;
};

TuningAssetResult Failure(std::string message) {
  TuningAssetResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace

TuningAssetResult TuningAsset::Load(const std::filesystem::path& assetsDir) {
  const TextFileResult read = TextFile::ReadAsset(assetsDir, fileName);
  if (!read.ok()) return Failure("tuning not read: " + read.message);
  TuningAssetResult result = Parse(read.text);
  if (!result.ok()) result.error = fmt::format("{}: {}", (assetsDir / fileName).string(), result.error);
  return result;
}

TuningAssetResult TuningAsset::Parse(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return Failure("the tuning is not valid JSON");
  if (!json.is_object()) return Failure("the tuning must be an object");
  for (const auto& [key, value] : json.items())
    if (key != "RemoteManager" && key != "SettingsManager")
      return Failure(fmt::format("the tuning has an unknown key \"{}\"", key));

  TuningAssetResult result;
  TuningAsset& tuning = result.tuning;
  SectionReader remote(json, "RemoteManager");
  remote.Stages("difficultyRaw", tuning.difficultyRaw);
  remote.Weights("arenaPartsRaw", tuning.arenaPartsRaw);
  remote.Flag("arenaShrink", tuning.arenaShrink);
  remote.Flag("rageOn", tuning.rageOn);
  remote.Flag("physicsChange", tuning.physicsChange);
  remote.Multiplier("rageSpeed", tuning.rageSpeed);
  remote.Multiplier("rageForce", tuning.rageForce);
  remote.Whole("rageHapticHash", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
               tuning.rageHapticHash);
  remote.Flag("normalModeReviveOn", tuning.normalModeReviveOn);
  remote.Flag("joystickOn", tuning.joystickOn);
  remote.Finish();
  if (!remote.error.empty()) return Failure(std::move(remote.error));

  SectionReader settings(json, "SettingsManager");
  settings.Flag("use", tuning.use);
  settings.Flag("useRevive", tuning.useRevive);
  settings.Whole("oponnentCount", 0, maxOpponentCount, tuning.oponnentCount);
  settings.Finish();
  if (!settings.error.empty()) return Failure(std::move(settings.error));
  return result;
}

void TuningAsset::ApplyTo(RemoteManager& remote, SettingsManager& settings) const {
  remote.difficultyRaw = difficultyRaw;
  remote.arenaPartsRaw = arenaPartsRaw;
  remote.arenaShrink = arenaShrink;
  remote.rageOn = rageOn;
  remote.physicsChange = physicsChange;
  remote.rageSpeed = rageSpeed;
  remote.rageForce = rageForce;
  remote.rageHapticHash = rageHapticHash;
  remote.normalModeReviveOn = normalModeReviveOn;
  remote.joystickOn = joystickOn;
  settings.use = use;
  settings.useRevive = useRevive;
  settings.oponnentCount = oponnentCount;
}

}  // namespace whirl
