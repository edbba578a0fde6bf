// The scene values an editor would hold (assets/scene.json): the game mode and match length, the
// arena's size and marks, the camera rig, the spinners' body, the crown's rules and the colour
// palette.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/GameMode.h"

namespace whirl {

struct SceneAssetResult;

struct SceneAsset {
  static constexpr const char* fileName = "scene.json";

  /// Reads `fileName` from `assetsDir`.
  static SceneAssetResult Load(const std::filesystem::path& assetsDir);
  /// Reads the values from their JSON text; every key is required and no other is allowed.
  static SceneAssetResult Parse(std::string_view text);
  /// The command line's and the file's name of a mode ("battle-royale", "crown",
  /// "king-of-the-hill"); false for any other text.
  static bool ParseMode(std::string_view text, GameMode& mode);
  /// The name ParseMode reads back as `mode`.
  static std::string_view ModeName(GameMode mode);

  // "match"
  GameMode gameMode = GameMode::BattleRoyale;
  /// Seconds.
  int gameTime = 60;
  // "arena"
  /// Radius of the floor, metres.
  float radius = 12.0f;
  /// The player's start point: its distance from the centre along -z, metres.
  float spawnDistance = 9.0f;
  glm::vec3 crownPosition{0.0f, 0.8f, 0.0f};
  /// Radius of King of the Hill's scoring zone, metres.
  float hillRadius = 3.5f;
  // "camera"
  /// Degrees below the horizon.
  float pitch = 55.0f;
  /// Metres from the point looked at.
  float distance = 24.0f;
  /// Vertical degrees in a picture 9:16 or taller, and in one 16:9 or wider.
  float fieldOfView = 45.0f;
  float landscapeFieldOfView = 45.0f;
  /// Metres the point looked at lies ahead of the followed spinner, and how much of the way from
  /// the spinner to the arena's centre it moves, across the picture and into it.
  float lead = 0.0f;
  float leanAcross = 0.0f;
  float leanAlong = 0.0f;
  float damping = 5.0f;
  /// The count-down's wide shot of the arena: degrees below the horizon, vertical degrees.
  float countDownPitch = 65.0f;
  float countDownFieldOfView = 55.0f;
  float menuShadowDistance = 20.0f;
  float matchShadowDistance = 106.0f;
  // "spinner"
  /// Steering speed of a model before its own factor, m/s.
  float speed = 10.0f;
  /// kg.
  float mass = 1.0f;
  float drag = 0.4f;
  // "crown"
  /// Seconds a crown that fell off the floor with its King stays out of play.
  float returnDelay = 1.0f;
  /// The relative speed, m/s, past which a hit is hard enough to break a spinner, for a model of
  /// speed factor 1.
  float hardHit = 29.0f;
  /// How much stronger a hit is for each time its first size the hitter has grown by.
  float hardHitGrowth = 0.0f;
  // "palette"
  std::vector<glm::vec4> colors;
};

/// The values, or the reason there are none.
struct SceneAssetResult {
  SceneAsset scene;
  /// One sentence naming the file or the key and what is wrong; empty on success.
  std::string error;
  bool ok() const { return error.empty(); }
};

}  // namespace whirl
