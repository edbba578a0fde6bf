// Background scenery around the arena, interchangeable from match to match: floating islands,
// a city of towers, pine islands in a sea. Each is a handful of large meshes, one per colour, so
// that it costs few draw calls.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ModelPiece.h"

namespace whirl {

struct EnvironmentShape {
  std::string name;
  /// At most 40, in world space around the arena's centre: nothing comes nearer the axis than
  /// minRadius, and nothing rises above maxHeight, so no piece stands in the camera's way.
  std::vector<ModelPiece> pieces;
  /// The camera's clear colour that suits it.
  glm::vec4 backgroundColor{1.0f};

  static constexpr float minRadius = 16.0f;
  static constexpr float maxHeight = 4.0f;
};

/// The decorations for an arena of about 12 m radius at the origin with its floor top at y = 0,
/// seen from about 20 m away looking down at about 50°. The same every call.
std::vector<EnvironmentShape> BuildEnvironments();
/// The same environments' names and colours without their pieces, for a run that draws nothing.
std::vector<EnvironmentShape> BareEnvironments();

}  // namespace whirl
