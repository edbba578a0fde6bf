/*
 * Turns the text of the scene file into a SceneAsset, or into one sentence saying why it can't.
 * Load reads the file and hands its text to Parse, which checks the overall shape of the JSON and
 * then reads it section by section, each JsonSection keeping its own first error. Those errors are
 * looked at once the sections have all been read, and a single one fails the whole load. ParseMode
 * and ModeName use the same name table as Parse.
 */
#include "content/SceneAsset.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/JsonSection.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

// A name's position is the number cast to GameMode, so "battle-royale" is 2: the order here must
// follow the enum's.
const std::vector<std::string_view> modeNames{"king-of-the-hill", "crown", "battle-royale"};

SceneAssetResult Failure(std::string message) {
  SceneAssetResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace

// Matches exactly, case included, and leaves `mode` as it was when nothing matches.
bool SceneAsset::ParseMode(std::string_view text, GameMode& mode) {
  for (std::size_t i = 0; i < modeNames.size(); ++i)
    if (modeNames[i] == text) {
      mode = static_cast<GameMode>(i);
      return true;
    }
  return false;
}

std::string_view SceneAsset::ModeName(GameMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  return index < modeNames.size() ? modeNames[index] : "?";
}

SceneAssetResult SceneAsset::Load(const std::filesystem::path& assetsDir) {
  const TextFileResult read = TextFile::ReadAsset(assetsDir, fileName);
  if (!read.ok()) return Failure("scene values not read: " + read.message);
  SceneAssetResult result = Parse(read.text);
  // Parse sees only text, so the path is put in front of its error here.
  if (!result.ok())
    result.error = fmt::format("{}: {}", Log::Quoted((assetsDir / fileName).string()), result.error);
  return result;
}

SceneAssetResult SceneAsset::Parse(std::string_view text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return Failure("the scene values are not valid JSON");
  if (!json.is_object()) return Failure("the scene values must be an object");
  if (std::string unknown =
          UnknownTopLevelKey(json, {"match", "arena", "camera", "spinner", "crown", "palette"}, "scene");
      !unknown.empty())
    return Failure(std::move(unknown));

  SceneAssetResult result;
  SceneAsset& scene = result.scene;
  JsonSection match(json, "match", "scene");
  int mode = 0;
  match.Choice("gameMode", modeNames, mode);
  scene.gameMode = static_cast<GameMode>(mode);
  match.Whole("gameTime", 1, 3600, scene.gameTime);
  // Has to come after the section's last read: a key asked for later would still count as unknown.
  match.Finish();

  JsonSection arena(json, "arena", "scene");
  arena.Number("radius", 2.0f, 100.0f, scene.radius);
  arena.Number("spawnDistance", 0.5f, 100.0f, scene.spawnDistance);
  arena.Vector3("crownPosition", 100.0f, scene.crownPosition);
  arena.Number("hillRadius", 0.5f, 100.0f, scene.hillRadius);
  arena.Finish();
  // Compared only when both numbers were really read, not left at their defaults. A distance equal
  // to the radius is refused too: 12 in a floor of 12 fails.
  if (arena.error.empty() && scene.spawnDistance >= scene.radius)
    arena.Fail("\"arena\".\"spawnDistance\" must be inside the floor's radius");

  JsonSection camera(json, "camera", "scene");
  camera.Number("pitch", 5.0f, 89.0f, scene.pitch);
  camera.Number("distance", 2.0f, 200.0f, scene.distance);
  camera.Number("fieldOfView", 10.0f, 120.0f, scene.fieldOfView);
  camera.Number("landscapeFieldOfView", 10.0f, 120.0f, scene.landscapeFieldOfView);
  camera.Number("lead", -100.0f, 100.0f, scene.lead);
  camera.Number("leanAcross", 0.0f, 1.0f, scene.leanAcross);
  camera.Number("leanAlong", 0.0f, 1.0f, scene.leanAlong);
  camera.Number("damping", 0.0f, 100.0f, scene.damping);
  camera.Number("countDownPitch", 5.0f, 89.0f, scene.countDownPitch);
  camera.Number("countDownFieldOfView", 10.0f, 120.0f, scene.countDownFieldOfView);
  camera.Number("menuShadowDistance", 1.0f, 1000.0f, scene.menuShadowDistance);
  camera.Number("matchShadowDistance", 1.0f, 1000.0f, scene.matchShadowDistance);
  camera.Finish();

  JsonSection spinner(json, "spinner", "scene");
  spinner.Number("speed", 0.1f, 100.0f, scene.speed);
  spinner.Number("mass", 0.01f, 1000.0f, scene.mass);
  spinner.Number("drag", 0.0f, 100.0f, scene.drag);
  spinner.Finish();

  JsonSection crown(json, "crown", "scene");
  crown.Number("returnDelay", 0.0f, 60.0f, scene.returnDelay);
  crown.Number("hardHit", 1.0f, 1000.0f, scene.hardHit);
  crown.Number("hardHitGrowth", 0.0f, 10.0f, scene.hardHitGrowth);
  crown.Finish();

  JsonSection palette(json, "palette", "scene");
  palette.Colors("colors", 1, scene.colors);
  palette.Finish();

  // With errors in several sections, the first in this order is the one reported. Failure builds a
  // fresh result, so values already read are dropped with it.
  for (const JsonSection* section : {&match, &arena, &camera, &spinner, &crown, &palette})
    if (!section->error.empty()) return Failure(section->error);
  return result;
}

}  // namespace whirl
