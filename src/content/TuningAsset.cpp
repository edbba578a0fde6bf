/*
 * Turns the tuning JSON into two groups of values and copies them onto the two managers, refusing
 * the whole text at the first problem reported. Loading adds only the file reading and the path in
 * the message; parsing works on any text. Each section collects its own error while its keys are
 * read, and that error is looked at once the section is finished.
 */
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

#include "content/JsonSection.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "progression/RemoteManager.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"

namespace whirl {

namespace {

using Json = nlohmann::json;

/// What is wrong with a ","-separated weights text, or nothing. The game would read a bad part
/// as 0 and go on; a shipped file gets no such leniency.
std::string CheckWeights(std::string_view text) {
  // "0,1" passes; "1,-1" is refused at weight 2, counted from 1 for the reader; "0,0" has valid
  // parts but is refused for having nothing to draw.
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

/// A stages text: stages separated by "/", each a weights text.
void Stages(JsonSection& section, const char* key, std::string& out) {
  section.Text(key, out);
  // The text is checked only while the section has no error, which also covers trouble with an
  // earlier key.
  if (!section.error.empty()) return;
  std::vector<std::string> stages;
  Tovo::SplitRawRemoteSettingsStringWithChar('/', out, stages);
  // Each stage must be drawable by itself: "1,0/0,0" fails at stage 2 although stage 1 has a
  // positive weight.
  for (std::size_t i = 0; i < stages.size(); ++i)
    if (std::string problem = CheckWeights(stages[i]); !problem.empty())
      return section.Fail(
          fmt::format("{}: stage {} (\"{}\"): {}", section.Where(key), i + 1, stages[i], problem));
}

void Weights(JsonSection& section, const char* key, std::string& out) {
  section.Text(key, out);
  if (!section.error.empty()) return;
  if (std::string problem = CheckWeights(out); !problem.empty())
    section.Fail(fmt::format("{} (\"{}\"): {}", section.Where(key), out, problem));
}

// The result is a fresh one, so values read before the problem are dropped and the caller never
// gets a half-filled tuning.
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
  if (!result.ok())
    result.error = fmt::format("{}: {}", Log::Quoted((assetsDir / fileName).string()), result.error);
  return result;
}

TuningAssetResult TuningAsset::Parse(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error gives a discarded value. It is tested first because such a
  // value is no object either and would get the wrong message below.
  if (json.is_discarded()) return Failure("the tuning is not valid JSON");
  if (!json.is_object()) return Failure("the tuning must be an object");
  if (std::string unknown = UnknownTopLevelKey(json, {"RemoteManager", "SettingsManager"}, "tuning");
      !unknown.empty())
    return Failure(std::move(unknown));

  TuningAssetResult result;
  TuningAsset& tuning = result.tuning;
  JsonSection remote(json, "RemoteManager", "tuning");
  Stages(remote, "difficultyRaw", tuning.remote.difficultyRaw);
  Weights(remote, "arenaPartsRaw", tuning.remote.arenaPartsRaw);
  remote.Flag("arenaShrink", tuning.remote.arenaShrink);
  remote.Flag("rageOn", tuning.remote.rageOn);
  remote.Flag("physicsChange", tuning.remote.physicsChange);
  remote.Multiplier("rageSpeed", tuning.remote.rageSpeed);
  remote.Multiplier("rageForce", tuning.remote.rageForce);
  remote.Whole("rageHapticHash", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
               tuning.remote.rageHapticHash);
  remote.Flag("normalModeReviveOn", tuning.remote.normalModeReviveOn);
  remote.Flag("joystickOn", tuning.remote.joystickOn);
  // Finishing comes before the error is read, so that anything it reports still stops the load. A
  // bad first section returns here, and the second is then not looked at.
  remote.Finish();
  if (!remote.error.empty()) return Failure(std::move(remote.error));

  JsonSection settings(json, "SettingsManager", "tuning");
  settings.Flag("use", tuning.settings.use);
  settings.Flag("useRevive", tuning.settings.useRevive);
  settings.Whole("oponnentCount", 0, maxOpponentCount, tuning.settings.oponnentCount);
  settings.Finish();
  if (!settings.error.empty()) return Failure(std::move(settings.error));
  return result;
}

void TuningAsset::ApplyTo(RemoteManager& remoteManager, SettingsManager& settingsManager) const {
  // Assigning through the base reference replaces only the tuning part of the manager and leaves
  // its other members alone.
  static_cast<RemoteTuning&>(remoteManager) = remote;
  static_cast<SettingsTuning&>(settingsManager) = settings;
}

}  // namespace whirl
